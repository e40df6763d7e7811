// The one filter over Qt's messages: what a filter drops goes nowhere, the rest goes on to the handler before it.
#include "ui/meldungsfilter.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace quorvel::ui {
namespace {

QStringList angekommen;

void fange(QtMsgType, const QMessageLogContext&, const QString& text) { angekommen.append(text); }

Q_LOGGING_CATEGORY(klang, "qt.multimedia.ffmpeg")

TEST(Meldungsfilter, VerwirftNurWasEinFilterWill)
{
    qInstallMessageHandler(fange);
    const Meldungsauswahl probe = [](QtMsgType, const char*, const QString& text) { return text == QLatin1String("weg"); };
    verwirfMeldungen(istKlangsystemMeldung);
    verwirfMeldungen(probe);
    verwirfMeldungen(probe); // once is enough
    qWarning("weg");
    qWarning("bleibt");
    qWarning("No audio device detected");
    qWarning("PulseAudioService: pa_context_connect() failed");
    qCWarning(klang) << "no device";
    qCritical("weg, aber kritisch");
    EXPECT_EQ(angekommen, (QStringList{QStringLiteral("bleibt"), QStringLiteral("weg, aber kritisch")}));
}

} // namespace
} // namespace quorvel::ui
