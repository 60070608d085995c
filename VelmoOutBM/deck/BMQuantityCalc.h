#pragma once
// The deck quantity calculator: it holds the output choices of the deck
// quantity workbook and the document's title and path; its geometry and
// quantity operations come with the sheets that use them.

#include <mfc/Afx.h>

class CVelmoOutBMStd;
class CDavaro;

class CBMQuantityCalc
{
public:
	explicit CBMQuantityCalc(CVelmoOutBMStd* pStd) : m_pStd(pStd) {}
	virtual ~CBMQuantityCalc() = default;

	// Length (mm) of barrier nIndex: the slab length interpolated at the
	// barrier's transverse place between the two side lines.
	double GetGuardFenceLength(long nIndex) const;

	// Confining concrete of TU girders: the section (girder, concrete outline,
	// its bars and dimensions) drawn into pDom, and the mean length per
	// girder of the upper-flange segments of even or odd order.
	void DrawBindConcSection(CDavaro* pDom) const;
	double GetFlangeSegmentLength(BOOL bEven) const;

	CVelmoOutBMStd* m_pStd;
	CString m_strTitle;
	CString m_strPathName;
	CString m_strUnused;
	// Output choices: non-zero when set (the dialog stores -1 for a tick).
	BOOL m_bTotalSlab = 0;
	BOOL m_bTotalRebar = 1;
	BOOL m_bOutRebar = 1;
	BOOL m_bOutSlab = 1;
	BOOL m_bOutCalc = 1;
	int m_nUnused = 0;
};
