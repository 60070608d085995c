/*
 * Reads bitmaps from the shipped data folder, opening the file anew on each call; the strip
 * functions build on VelmoResImage.
 */
#include "Velmo2010/shell/ResImage.h"

#include <mfcwnd/QtText.h>
#include <mfcwnd/UserFolder.h>

#include <QPixmap>

QImage VelmoResImage(UINT nID)
{
	const QString path = QStr(AfxGetShippedDataFolder()) + QString("/res/%1.png").arg(nID);
	QImage img(path);
	return img.isNull() ? QImage() : img.convertToFormat(QImage::Format_ARGB32);
}

int VelmoResStripCount(UINT nID, int nSize)
{
	const QImage img = VelmoResImage(nID);
	if (img.isNull() || nSize <= 0 || img.height() < nSize)
		return 0;
	return img.width() / nSize;
}

QIcon VelmoResStripIcon(UINT nID, int nIndex, int nSize)
{
	const QImage img = VelmoResImage(nID);
	// In a strip 64 wide with nSize 16, index 3 ends at 64 and passes; index 4 gives the null
	// icon.
	if (img.isNull() || nIndex < 0 || (nIndex + 1) * nSize > img.width() || img.height() < nSize)
		return QIcon();
	return QIcon(QPixmap::fromImage(img.copy(nIndex * nSize, 0, nSize, nSize)));
}
