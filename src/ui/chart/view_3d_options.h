#pragma once

// How a chart shows its depth. Angles are in degrees; 360 (or 0) looks
// straight at the front. Orthogonal views slant the depth at 45 degrees and
// ignore the angles.
struct view_3d_options {
    bool enabled = false;
    bool orthogonal = true;
    int rotation = 345;
    int elevation = 345;
    // Depth of the whole box as a share of the smaller side of the plot.
    int depth_percent = 25;
};
