#pragma once
// Small makers for controls, so that a screen's constructor reads like its control table:
// each control gets its object name, caption and geometry in one line.
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

// "MS Sans Serif" where it exists, else the nearest sans serif.
QFont msSansSerif(double pointSize, bool bold);

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry);
QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect geometry);
QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QRect geometry);
// A black frame without caption.
QFrame* frame(QWidget* parent, const char* name, QRect geometry);

// White on black, the look of every screen.
void paintBlack(QWidget* w);
// A label's text colour.
void setTextColour(QWidget* w, QColor c);

// Shows a screen over the whole display, or maximised with its title bar. The geometry is set
// first so that the screen fills the display also where no window manager handles the request.
void showFullScreenOnDisplay(QWidget* w);
void showMaximizedOnDisplay(QWidget* w);
