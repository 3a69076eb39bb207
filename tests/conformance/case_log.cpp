/*
 * Walks the XML log as a stream and gathers the verdict on one test function. Elements count only
 * between the start and the end of the TestFunction with the given name. An Incident or Message
 * sets the current type, and the Description after it is judged by that type. A log cut short
 * makes the reader stop with an error, so the loop ends with what was gathered so far.
 */
#include "case_log.h"

#include <QFile>
#include <QXmlStreamReader>

namespace conformance {

CaseLog readCaseLog(const QString& path, const QString& function) {
    CaseLog log;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return log;
    QXmlStreamReader xml(&file);
    bool inFunction = false;
    QString incident;
    QString incidentLocation;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const auto name = xml.name();
            if (name == QLatin1String("TestFunction")) {
                inFunction = xml.attributes().value(QLatin1String("name")) == function;
            } else if (inFunction &&
                       (name == QLatin1String("Incident") || name == QLatin1String("Message"))) {
                incident = xml.attributes().value(QLatin1String("type")).toString();
                const QString file = xml.attributes().value(QLatin1String("file")).toString();
                const QString line = xml.attributes().value(QLatin1String("line")).toString();
                incidentLocation =
                    file.isEmpty() ? QString() : file + QLatin1Char('(') + line + QLatin1Char(')');
                const bool failure = incident == QLatin1String("fail") ||
                                     incident == QLatin1String("xpass") ||
                                     incident == QLatin1String("bpass");
                // Only the first failure sets the location. Clearing the message drops a skip's
                // text read earlier, so that the failure's own description can take its place.
                if (failure && !log.failed) {
                    log.failed = true;
                    log.message.clear();
                    log.location = incidentLocation;
                }
                if (incident == QLatin1String("skip"))
                    log.skipped = true;
            } else if (inFunction && name == QLatin1String("Description")) {
                const QString text = xml.readElementText();
                const bool failure = incident == QLatin1String("fail") ||
                                     incident == QLatin1String("xpass") ||
                                     incident == QLatin1String("bpass");
                // The first description that is not empty wins, and the text of a plain message is
                // passed over. A skip gives way to a failure already seen.
                if (log.message.isEmpty() &&
                    ((failure && log.failed) || (incident == QLatin1String("skip") && !log.failed)))
                    log.message = text;
            } else if (inFunction && name == QLatin1String("Duration")) {
                log.finished = true;
            }
        } else if (token == QXmlStreamReader::EndElement &&
                   xml.name() == QLatin1String("TestFunction")) {
            inFunction = false;
        }
    }
    return log;
}

} // namespace conformance
