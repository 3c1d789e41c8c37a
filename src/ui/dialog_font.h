#pragma once

#include <QFont>

// The small sans-serif face of the application's dialogs, the same on every
// desktop so the fixed layouts keep their room.
QFont dialog_font();
