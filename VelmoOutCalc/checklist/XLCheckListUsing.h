#pragma once
// Check list: fatigue, deflection and the expansion joint, items 11, 11.2
// and 12.

#include "VelmoOutCalc/report/XLRowCursor.h"

#include <mfc/Afx.h>

class CVelmoOutCalcXL;

class CXLCheckListUsing : public CXLCheckListWriter
{
public:
	// The shared cell writer is reached through the manager; the second
	// argument is not kept.
	CXLCheckListUsing(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* /*pCalcXL*/) : CXLCheckListWriter(pStd) {}
	~CXLCheckListUsing() override = default;

	// Item 12: the values of both bridge ends into the fixed cells of the
	// template's sheet; a design without both ends writes nothing.
	virtual void WriteExpansionJointCheck();
	// Item 11: the fatigue stress ranges of four welded details at the
	// worst position of up to three section types, then the shear ranges of
	// the flange-to-web fillet welds; every line ends in a verdict formula.
	virtual void WriteFatigueCheck();
	// Item 11.2: the live-load deflection of every node of each girder, a
	// drawing of the deflected girder and each span's largest deflection
	// against the allowed one.
	virtual void WriteDeflectionCheck();
	// The shear part of item 11 from *pRow on; *pRow ends on the row after
	// its last line.
	void WriteShearFatigueCheck(long* pRow);
	// The shear stress range (MPa) of the two fillet welds joining a flange
	// to the web: ΔV·Q / (Iv·Σa), with Q = bf·tf·(y − tf/2) the first moment
	// of the flange about the neutral axis (y reaching its outer face, mm)
	// and Σa = 2·s/√2 the throats of the weld on either side of the web.
	// dV in N, Iv in mm⁴, s in mm; 0 without a section.
	// dDeckQ: the deck's first moment that the upper weld passes on with
	// its flange's (0 for the lower weld).
	static double GetWeldShearRange(double dV, double y, double tf, double bf, double dIv, double s,
	                                double dDeckQ = 0.0);

private:
	// Fatigue: the two heading lines of a detail table at row h.
	void WriteFatigueTableHead(long h);
	// One detail line at row r: number, text, the two stress ranges, the
	// category and the two allowable ranges, and the verdict formula.  With
	// strMissing the two range cells name what the ranges lack instead and
	// the line fails.
	void WriteFatigueLine(long r, const char* szNo, const char* szText, const char* szCategory, double dDB,
	                      double dDL, double dAllowDB, double dAllowDL, const CString& strMissing = CString());
};
