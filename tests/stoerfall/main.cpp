// The fault suite: what a hostile user, a full disk, a FIFO, a link to a device or a kill can do, each on the real mechanism where the machine allows.
#include "hilfe.h"

#include "testhilfe/fenstertest.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <string_view>

// On Qt's offscreen platform unless told otherwise, never on the user's own settings or records.
// "--als-editor LEVEL", "--als-spiel LEVEL FLUEGE": the editor or the game as a process of its own,
// for the cases that signal it.
int main(int argc, char* argv[])
{
    const quorvel::test::Fenstertestumgebung testumgebung("offscreen");
    QApplication anwendung(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--als-editor")
        return quorvel::stoerfall::alsEditor(argv[2]);
    if (argc == 4 && std::string_view(argv[1]) == "--als-spiel")
        return quorvel::stoerfall::alsSpiel(argv[2], argv[3]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
