// The program's named pictures, which scripts/draw-pictures draws. Each is loaded once and shared by all callers;
// one that can't be loaded is a null pixmap, and is tried again at the next call.
#pragma once

#include <QPixmap>

// The picture in this file of the pictures folder.
QPixmap& NamedPicture(const QString& fileName);

// The picture as seen through a mask in which black is opaque. Null if either is.
QPixmap Masked(const QPixmap& picture, const QPixmap& mask);

// Makes the picture's pure white pixels transparent.
void MarkTransparent(QPixmap& picture);

// The application's icon, with its mask applied.
const QPixmap& icon48();

// A toolbar picture whose name ends in "cr" is the one for a step that is possible.
// clang-format off
inline QPixmap& icon48mask()     { return NamedPicture("icon-48-mask.png"); }
inline QPixmap& navback()        { return NamedPicture("navback.bmp"); }
inline QPixmap& navbackcr()      { return NamedPicture("navbackcr.bmp"); }
inline QPixmap& navbackmask()    { return NamedPicture("navbackmask.bmp"); }
inline QPixmap& navnext()        { return NamedPicture("navnext.bmp"); }
inline QPixmap& navnextcr()      { return NamedPicture("navnextcr.bmp"); }
inline QPixmap& navnextmask()    { return NamedPicture("navnextmask.bmp"); }
inline QPixmap& navhistory()     { return NamedPicture("navhistory.bmp"); }
inline QPixmap& navhistorycr()   { return NamedPicture("navhistorycr.bmp"); }
inline QPixmap& navhistorymask() { return NamedPicture("navhistorymask.bmp"); }
inline QPixmap& navhome()        { return NamedPicture("navhome.bmp"); }
inline QPixmap& navhomemask()    { return NamedPicture("navhomemask.bmp"); }
inline QPixmap& navprint()       { return NamedPicture("navprint.bmp"); }
inline QPixmap& navprintmask()   { return NamedPicture("navprintmask.bmp"); }
inline QPixmap& contentsmask()   { return NamedPicture("contentsmask.bmp"); }
inline QPixmap& navindex()       { return NamedPicture("navindex.bmp"); }
inline QPixmap& navindexmask()   { return NamedPicture("navindexmask.bmp"); }
inline QPixmap& navsearch()      { return NamedPicture("navsearch.bmp"); }
inline QPixmap& navsearchmask()  { return NamedPicture("navsearchmask.bmp"); }
inline QPixmap& navfind()        { return NamedPicture("navfind.bmp"); }
inline QPixmap& navlstup()       { return NamedPicture("navlstup.bmp"); }
inline QPixmap& navlstdown()     { return NamedPicture("navlstdown.bmp"); }
inline QPixmap& navtssmall()     { return NamedPicture("navtssmall.bmp"); }
inline QPixmap& navtslarge()     { return NamedPicture("navtslarge.bmp"); }
inline QPixmap& navlstcoll()     { return NamedPicture("navlstcoll.bmp"); }
inline QPixmap& navlstexp()      { return NamedPicture("navlstexp.bmp"); }
inline QPixmap& bookblue()       { return NamedPicture("bookblue.bmp"); }
inline QPixmap& bookblueopen()   { return NamedPicture("bookblueopen.bmp"); }
inline QPixmap& docwhite()       { return NamedPicture("docwhite.bmp"); }
inline QPixmap& grabber()        { return NamedPicture("grabber.bmp"); }
// clang-format on
