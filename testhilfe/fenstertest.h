// What every window test program sets up before its QApplication: the platform, a runtime folder, Qt's test folders.
#pragma once

#include <QTemporaryDir>

namespace quorvel::test {

// Lives for the whole of main(), made before the QApplication: Qt's offscreen platform (with
// the given arguments, e.g. "offscreen:configfile=…") unless QT_QPA_PLATFORM says otherwise, a
// private runtime folder when the machine has none, the offscreen platform's note that it can't
// pass size hints on kept quiet (no fault of ours), and Qt's own folders for tests, so that no
// test ever touches the player's settings or records.
class Fenstertestumgebung {
public:
    explicit Fenstertestumgebung(const char* plattform = "offscreen");
    Fenstertestumgebung(const Fenstertestumgebung&) = delete;
    Fenstertestumgebung& operator=(const Fenstertestumgebung&) = delete;

private:
    QTemporaryDir laufzeit_;
};

} // namespace quorvel::test
