/*
 * Fills a separate window from its form and places it.
 */
#include "TForm2.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    move(352, 267);
}
