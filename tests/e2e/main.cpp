#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The client runs windowless; the server runs as a process of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
