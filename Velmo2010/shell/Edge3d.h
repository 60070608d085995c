#pragma once
// Raised and sunk frames drawn the way the classic 3-D controls draw them.

#include <QColor>
#include <QPainter>
#include <QRect>

// The rectangle's top and left edges in one colour, its bottom and right
// edges in the other: light over dark looks raised, dark over light sunk.
inline void DrawEdge3d(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
	p.setPen(topLeft);
	p.drawLine(r.topLeft(), r.topRight());
	p.drawLine(r.topLeft(), r.bottomLeft());
	p.setPen(bottomRight);
	p.drawLine(r.bottomLeft(), r.bottomRight());
	p.drawLine(r.topRight(), r.bottomRight());
}
