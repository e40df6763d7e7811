// The fault suite: what a hostile user, a full disk, a FIFO, a link to a device or a kill can do, each on the real mechanism where the machine allows.
#include "testhilfe/fenstertest.h"

#include <QApplication>

#include <gtest/gtest.h>

// On Qt's offscreen platform unless told otherwise, never on the user's own settings or records.
int main(int argc, char* argv[])
{
    const quorvel::test::Fenstertestumgebung testumgebung("offscreen");
    QApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
