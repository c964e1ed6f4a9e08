// HelpSettings: what the help engine hands to each new help window.
#pragma once

#include <QPixmap>
#include <QString>

struct HelpSettings {
    static constexpr int kDefaultFontSize = 11;

    // An absolute path that ends in "/".
    QString HelpFolder;
    bool UseVirtualVolume = false;

    // The row pictures of a closed chapter, an open chapter and a page.
    QPixmap IconCategory;
    QPixmap IconCategoryOpen;
    QPixmap IconPage;

    // For the lists, their fields and the status line.
    QString FontName = "Arial";
    QString AltFont = "Helvetica";
    int FontSize = kDefaultFontSize;

    bool UseFullTextSearch = true;
    bool ShowSearchHighlights = true;
    bool ShowPrintButton = true;
    QString PrintSettings;
};
