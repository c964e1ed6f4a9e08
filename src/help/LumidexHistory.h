// LumidexHistory: an item of the History menu, which reopens its page.
#pragma once

#include <QAction>

class LumidexHistory : public QAction {
public:
    LumidexHistory(const QString& title, const QString& file, QObject* parent);

private:
    void Event_Action();

    QString mPageTitle;
    QString mPageFile;
};
