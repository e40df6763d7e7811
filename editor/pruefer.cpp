// "Lösbarkeit prüfen" on a thread of its own: the solver searches while a progress box tells how far and can cancel it.
#include "pruefer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>

#include <cassert>

namespace quorvel::editor {

Pruefer::Pruefer(QWidget& fenster, Fertig fertig)
    : fenster_(fenster)
    , fertig_(std::move(fertig))
{
    assert(fertig_);
}

// The wait has to come before the delete, since a QThread must not be destroyed while it runs. A
// call of beende still queued is dropped with this object, so fertig_ stays uncalled.
Pruefer::~Pruefer()
{
    if (faden_) {
        halt_.request_stop();
        faden_->wait();
        delete faden_;
    }
}

void Pruefer::starte(const Pruefauftrag& auftrag, std::string bytes)
{
    if (faden_)
        return;
    assert(loeser_);
    // A stop request can't be taken back, so every proof gets a fresh source.
    halt_ = std::stop_source();
    ergebnis_ = std::make_shared<Pruefergebnis>(Abgebrochen{});
    bytes_ = std::move(bytes);
    dialog_ = new QProgressDialog(QCoreApplication::translate("quorvel::editor::Pruefer", "Der Autopilot sucht einen Siegflug …"),
                                  QCoreApplication::translate("quorvel::editor::Pruefer", "Abbrechen"), 0, 0, &fenster_);
    dialog_->setWindowTitle(QCoreApplication::translate("quorvel::editor::Pruefer", "Lösbarkeit prüfen"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(300);
    // With a range of 0 to 0 the value 0 is already the maximum, at which auto-reset would reset
    // the box and auto-close hide it.
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setValue(0); // shown after the minimum duration unless the proof is done by then
    connect(dialog_, &QProgressDialog::canceled, this, [halt = halt_]() mutable { halt.request_stop(); });

    QPointer<QProgressDialog> dialog = dialog_;
    // Passes on only counts divisible by 500 (500 and 1000, not 750), queued to this object's
    // thread, where widgets may be touched. The QPointer turns null once the box is deleted, so a
    // late report does nothing.
    const auto melde = [this, dialog](const Prueffortschritt& f) {
        if (f.zustaende % 500 != 0)
            return;
        QMetaObject::invokeMethod(this, [dialog, f] {
            if (dialog)
                dialog->setLabelText(QCoreApplication::translate("quorvel::editor::Pruefer",
                                                                 "Der Autopilot sucht den Weg zu Pad %1 (Strecke %2 "
                                                                 "von 8, %3 Flugzustände)")
                                         .arg(f.ziel)
                                         .arg(f.strecke)
                                         .arg(f.zustaende));
        }, Qt::QueuedConnection);
    };
    // The thread holds its own copies and a share of the solver, so a later setzeLoeser doesn't
    // disturb it.
    faden_ = QThread::create([loeser = loeser_, auftrag, melde, halt = halt_.get_token(), ergebnis = ergebnis_] {
        *ergebnis = loeser->pruefe(auftrag, melde, halt);
    });
    connect(faden_, &QThread::finished, this, &Pruefer::beende, Qt::QueuedConnection);
    faden_->start();
}

void Pruefer::beende()
{
    if (!faden_)
        return;
    // Only after this wait is ergebnis_ read, as the thread writes it without a lock.
    faden_->wait();
    delete std::exchange(faden_, nullptr);
    dialog_->close();
    std::exchange(dialog_, nullptr)->deleteLater();
    fertig_(std::move(*ergebnis_), bytes_);
}

} // namespace quorvel::editor
