#pragma once
// The built-in pictures, compiled in from assets/: picture("tiles", "Bgpic").
#include <QImage>
#include <QPixmap>

QImage picture(const char* folder, const char* name);
QPixmap pixmap(const char* folder, const char* name);
