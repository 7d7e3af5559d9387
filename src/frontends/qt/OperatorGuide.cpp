/*
 * Finds the operator guide by trying fixed paths relative to the program's directory, in order. It
 * loads the first one that exists into a text browser as Markdown, or lists every path tried when
 * none does.
 */
#include "frontends/qt/OperatorGuide.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace qtui {

QStringList operatorGuidePlaces(const QString& applicationDir) {
    const QDir dir(applicationDir);
    QStringList places;
    for (const char* relative :
         {"../share/doc/rcvrchar/operator-guide.md", "../../docs/operator-guide.md"}) {
        places << QDir::cleanPath(dir.filePath(relative));
    }
    return places;
}

bool loadOperatorGuide(QTextBrowser& browser, const QString& applicationDir) {
    const QStringList places = operatorGuidePlaces(applicationDir);
    for (const auto& place : places) {
        // The first existing file wins, so an installed guide is preferred over one in the source
        // tree.
        if (QFileInfo(place).isFile()) {
            browser.setSource(QUrl::fromLocalFile(place), QTextDocument::MarkdownResource);
            return true;
        }
    }
    browser.setPlainText("The operator guide (operator-guide.md) was not found. Looked in:\n" +
                         places.join('\n'));
    return false;
}

}  // namespace qtui
