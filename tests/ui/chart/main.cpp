#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

// The chart tests need a running application; they draw
// on Qt's offscreen platform unless told otherwise.
int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
