/*
 * Keeps a page's path in a menu item and, when chosen, has the open help window load it; without a
 * window or the file, nothing happens.
 */
#include "help/LumidexHistory.h"

#include "help/LumidexViewer.h"
#include "platform/Widgets.h"

#include <QFileInfo>

LumidexHistory::LumidexHistory(const QString& title, const QString& file, QObject* parent)
    : QAction(parent), mPageTitle(title), mPageFile(file)
{
    setText(LiteralCaption(mPageTitle));
    connect(this, &QAction::triggered, this, &LumidexHistory::Event_Action);
}

void LumidexHistory::Event_Action()
{
    LumidexViewer* viewer = LumidexViewer::Existing();
    if (viewer && QFileInfo::exists(mPageFile))
        viewer->LoadHistoryTopic(mPageFile);
}
