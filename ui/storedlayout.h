// The window's stored layout: its 25 controls with their names, kinds, captions, containers and
// places in twips, the two pictures of the tab strip and the look of the moment's label, made as
// the window's children. The names are the objects' names (SSTab1, Picture1, Picture2, Frame1
// to Frame3, Label1 to Label10, Text1 to Text8, Command1), by which the window finds the
// controls its handlers use.
#pragma once

#include "ui/appearance.h"

#include <QList>

class QWidget;

// Makes the stored controls in window, each at its stored place and size, 15 twips a pixel,
// with their captions as stored.
void createStoredControls(QWidget *window);

// Gives the frames and the button of the stored controls in window their captions in the
// language in place: in English exactly as stored.
void retranslateStoredControls(QWidget *window);

// The captions of the frames and the button in the language in place, each with the box it is
// shown in: the button's, and a frame's width less 8 px at each side for its title.
QList<tarvo::StoredCaption> storedTitles();
