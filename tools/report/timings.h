#pragma once

#include <QList>
#include <QString>

namespace rt {
class ComponentRegistry;
}

namespace report {

// One strip's median time for one operation at one tab count.
struct Timing {
    QString strip;
    QString operation;
    int tabs = 0;
    double seconds = 0;
};

// Times add, remove of the first tab, select, hover and layout + paint, each with the
// event loop's turn after it, for the strip of `progId`, ours and Qt's QTabBar at each
// tab count. A strip whose operation takes more than a second at one count, or whose
// filling with tabs would take more than three minutes at the next, is not timed at larger
// ones. Progress goes to stderr.
QList<Timing> timeStrips(const rt::ComponentRegistry& theirs, const rt::ComponentRegistry& ours,
                         const QString& progId, const QList<int>& counts);

} // namespace report
