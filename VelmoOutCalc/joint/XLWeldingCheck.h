#pragma once
// The weld chapter (5.2): the fillet size and shear stress tables of the
// flange-to-web welds of every girder section, and the welds of the support
// stiffeners at the abutment and the pier with the largest reaction.
//
// The writer also answers which support of the girder frame model carries
// the largest reaction (the stiffener chapters ask it through the manager).
// Every cell and cell name goes through the manager's shared cell helper
// (m_pCalcXL), never through this object's own cell operations.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/XLRowCursor.h"

#include <mfc/Afx.h>
#include <VelmoCalc/design/WeldDeckMoment.h>

class CPlateBasicIndex;
class CPlateGirderApp;

class CXLWeldingCheck : public CXLChapterWriter
{
public:
	using CXLChapterWriter::CXLChapterWriter;
	~CXLWeldingCheck() override = default;

	// The whole sheet "5.2 용접부 검토" from row 1.
	virtual void WriteWeld();

	// "1) 필렛용접 치수 검토" and "2) 용접부의 응력 검토".
	void WriteFilletSize();
	void WriteWeldStress();
	// The support stiffener welds: bPier 0 the abutment block (with the
	// sub-section heading), 1 the pier block.  Nothing without a support.
	void WriteJijumStiffWeld(int bPier);

	// The fillet weld between flange nFlange (0 upper, 1 lower) and the web
	// at the Bx as the girder is built: its own size by the design settings'
	// rule for fillet welds (mm); 0 when the Bx has no girder.
	static double GetUseFilletSize(CPlateBasicIndex* pBx, long nFlange);
	// The Bx whose plates, grades and welds are those of a section whose
	// plates are read at dStaSec on side nSide (-1: the stretch that ends
	// there, else the stretch that starts there).
	static CPlateBasicIndex* GetSectionBx(CPlateGirderApp* pGir, double dStaSec, long nSide);

	// One row of the fillet size table at m_nRow (i from 0) for the plates
	// and the two welds' sizes; the row counter moves one row down.  The row
	// is "OK" only when the size lies within both bounds: not above the
	// thinner plate, not below √(2·t) of the thicker one (6 mm at least
	// where the thinner plate is 8 mm or more).  A plate or size that is not
	// given is named in its cell and that weld's row fails.
	void WriteFilletSizeRow(long i, double dTu, double dTl, double dTw, double dUpperUse, double dLowerUse);
	// One row of the stress table at m_nRow for a flange key ("UPPER" or
	// "LOWER"); shear dSmax in kN, lengths in mm, Iv in mm⁴, allowable MPa;
	// dQd the deck's first moment outside the weld in mm³ (the upper weld's:
	// the slab, or the reinforcement under negative moment), added to the
	// flange's in Q; 0 for none.  stage and q: the shears placed before the
	// deck hardens, on the sections that stand then, and the flange's first
	// moments about their axes; none given, all of dSmax on Iv.
	void WriteWeldStressRow(const CString& strKey, long i, double dSmax, double dTf, double dBf, double dYv,
	                        double dIv, double dS, double dAllow, double dQd = 0.0,
	                        const plate_weld::SteelStage& stage = {}, const plate_weld::StageMoments& q = {});
	// The two layouts of a support block from m_nRow: reaction dP in kN,
	// n stiffeners of W × T × H, fillet size s (fillet layout only),
	// allowable shear dAllow in MPa.  Each leaves m_nRow below its last row.
	void WriteStiffWeldFillet(double dP, double dS, long nQty, double dW, double dT, double dH, double dAllow);
	void WriteStiffWeldFull(double dP, long nQty, double dW, double dT, double dH, double dAllow);

	// The largest support reaction of the girder frame model (result set 0):
	// bPier 0 among the abutments, 1 among the piers.  Each call searches
	// anew and empties both Bx arrays first; the found support's Bx goes to
	// the array of its kind, its joint number to m_nMaxJoint and its signed
	// reaction (kN) to m_dMaxReaction (0 and 0.0 when none).
	void FindMaxSupportReaction(int bPier);
	double GetMaxSupportReaction(int bPier);
	int GetMaxSupportJoint(int bPier);

	int m_nMaxJoint = 0;
	double m_dMaxReaction = 0.0;
	CTypedPtrArray<CObArray, CPlateBasicIndex*> m_arrBxAbut;
	CTypedPtrArray<CObArray, CPlateBasicIndex*> m_arrBxPier;
};
