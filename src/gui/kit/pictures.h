#pragma once

#include <QByteArray>
#include <QIcon>
#include <QLabel>
#include <QList>
#include <initializer_list>

namespace tarvelo {

// The bytes of the embedded picture with this number (a complete GIF, JPEG or PNG file);
// empty if the program has no such picture. Scale 1 is the picture at its own size, scale
// 2 its drawing at twice the width and height for screens with more than one device pixel
// to a pixel.
QByteArray ResourcePictureBytes(int resourceId, int scale = 1);

// The drawing an area takes: 2 where its window has a device pixel ratio above 1, else 1.
int PictureScaleFor(const QWidget* area);

// Puts the embedded picture with this number into each area, in the order given: every
// area gets its own copy and takes the picture's size, its left and top staying where
// they are. Where the area's window has a device pixel ratio above 1 the drawing at twice
// the size goes in with a device pixel ratio of 2, so that the area's size is the same on
// every screen. The format is recognised from the picture's bytes. A picture that is
// missing or cannot be decoded puts no picture into the areas (an earlier one is removed;
// the words an area shows in place of its picture stay) and returns false, so the window
// goes on without it.
bool LoadResourcePicture(int resourceId, const QList<QLabel*>& areas);
bool LoadResourcePicture(int resourceId, std::initializer_list<QLabel*> areas);

// Draws the area's picture afresh where the drawing it holds is not the one for its
// window's screen now; an area without a picture stays as it is.
void RedrawForScreen(QLabel* area);

// Takes the picture (and any words) out of an area; its position and size stay.
void ClearPictureArea(QLabel* area);

// The 32 x 32 icon every window carries.
QIcon ProgramIcon();

}  // namespace tarvelo
