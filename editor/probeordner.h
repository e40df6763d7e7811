// The folder of a running editor's copies (test flights, proofs) in the temporary folder, locked while its editor lives.
#pragma once

#include <QString>

namespace quorvel::editor {

// The folders' names in the temporary folder: this and six characters.
inline constexpr char ProbeordnerVorsilbe[] = "quorvel-editor-";

// A new folder QDir::tempPath()/quorvel-editor-XXXXXX holding a lock file that this editor holds
// (flock) until the folder goes with it; a folder whose lock nobody holds is a dead editor's.
class Probeordner {
public:
    Probeordner();
    ~Probeordner(); // removes the folder with all it holds
    Probeordner(const Probeordner&) = delete;
    Probeordner& operator=(const Probeordner&) = delete;

    bool gueltig() const { return !pfad_.isEmpty(); }
    QString fehler() const { return fehler_; }
    QString pfad() const { return pfad_; }
    QString dateiPfad(const QString& name) const;

private:
    QString pfad_;
    QString fehler_;
    int sperre_ = -1;
};

// Removes the folders of editors that ended without removing theirs (killed, or a crash): those
// of this user whose lock nobody holds, and those without a lock file older than a day. Run at
// the editor's start.
void raeumeVerwaisteProbeordnerAuf();

} // namespace quorvel::editor
