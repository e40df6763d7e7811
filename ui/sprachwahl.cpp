// The language the game and the editor share: its setting, Qt's German for the standard dialogs, a program's English translator.
#include "sprachwahl.h"

#include "einstellungen.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <cassert>

namespace quorvel::ui {
namespace {

QTranslator* qtDeutsch()
{
    return QCoreApplication::instance()->findChild<QTranslator*>(QLatin1String(QtDeutschName), Qt::FindDirectChildrenOnly);
}

} // namespace

QString gewaehlteSprache(const Einstellungen& einstellungen)
{
    return einstellungen.wort(schluessel::Sprache, Deutsch, {Deutsch, Englisch});
}

void installiereQtDeutsch(QCoreApplication& anwendung)
{
    assert(QCoreApplication::instance() == &anwendung);
    if (qtDeutsch())
        return;
    auto* deutsch = new QTranslator(&anwendung);
    deutsch->setObjectName(QLatin1String(QtDeutschName));
    if (deutsch->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(deutsch);
    else
        delete deutsch; // without the translations the dialogs stay English, the program still runs
}

Sprachschalter::Sprachschalter(const QString& qmDatei)
{
    assert(QCoreApplication::instance());
    englischGeladen_ = englisch_.load(qmDatei);
}

Sprachschalter::~Sprachschalter()
{
    // Qt's German stays for what remains.
    if (sprache_ == Englisch)
        setze(Deutsch);
}

const QString& Sprachschalter::setze(const QString& sprache)
{
    assert(sprache == Deutsch || sprache == Englisch);
    const QString neu = sprache == Englisch && englischGeladen_ ? Englisch : Deutsch;
    if (neu == sprache_)
        return sprache_;
    sprache_ = neu;
    QTranslator* qt = qtDeutsch();
    if (neu == Englisch) {
        if (qt)
            QCoreApplication::removeTranslator(qt);
        QCoreApplication::installTranslator(&englisch_);
    } else {
        QCoreApplication::removeTranslator(&englisch_);
        if (qt)
            QCoreApplication::installTranslator(qt);
    }
    return sprache_;
}

} // namespace quorvel::ui
