#pragma once
// Desktop scenes of the screenshot tool: desk-main, desk-pages, desk-faces,
// desk-cards, desk-filedialog.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kog {

class TfrmMain;

void DesktopScenes(TfrmMain *w, const QStringList &scenes, const std::function<void(QWidget *, const QString &)> &shot);

} // namespace kog
