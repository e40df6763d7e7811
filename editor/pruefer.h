// "Lösbarkeit prüfen" on a thread of its own: the solver searches while a progress box tells how far and can cancel it.
#pragma once

#include "loesbarkeit.h"

#include <QObject>

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

class QProgressDialog;
class QThread;
class QWidget;

namespace quorvel::editor {

// One proof at a time. Its end is reported through the event loop (never from inside starte),
// with the result and the document's bytes the proof was started for.
class Pruefer final : public QObject {
public:
    using Fertig = std::function<void(Pruefergebnis ergebnis, const std::string& bytes)>;

    // fenster: the progress box's parent.
    Pruefer(QWidget& fenster, Fertig fertig);
    // A proof still running is stopped and waited for; it reports nothing.
    ~Pruefer() override;

    // The solver of the next proof.
    void setzeLoeser(std::shared_ptr<Loeser> loeser) { loeser_ = std::move(loeser); }
    // Starts a proof of auftrag for the document's bytes; nothing when one runs.
    void starte(const Pruefauftrag& auftrag, std::string bytes);
    bool laeuft() const { return faden_ != nullptr; }

private:
    void beende();

    QWidget& fenster_;
    const Fertig fertig_;
    std::shared_ptr<Loeser> loeser_;
    QThread* faden_ = nullptr;
    QProgressDialog* dialog_ = nullptr;
    std::stop_source halt_;
    std::shared_ptr<Pruefergebnis> ergebnis_;
    std::string bytes_;
};

} // namespace quorvel::editor
