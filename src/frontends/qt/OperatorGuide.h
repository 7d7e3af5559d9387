#pragma once

// Where the operator guide is: beside an installed program (share/doc/rcvrchar) or in the
// source tree the program was built in (docs/ above build/bin).

#include <QString>
#include <QStringList>
#include <optional>

class QTextBrowser;

namespace qtui {

// The places looked at, in order, for a program in applicationDir.
QStringList operatorGuidePlaces(const QString& applicationDir);

// Shows the guide in the browser, its pictures included; without a guide, says where it
// was looked for. Returns whether it was found.
bool loadOperatorGuide(QTextBrowser& browser, const QString& applicationDir);

}  // namespace qtui
