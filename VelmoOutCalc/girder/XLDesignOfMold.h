#pragma once
// Chapter 4, the design of the main girders: effective widths, assumed
// sections, acting loads, the frame model with its member forces and
// reactions, warping torsion and secondary stresses.  Every cell goes to
// the shared cell writer so that the named cells of one sheet stay visible
// to the later sheets; this object's own maps stay empty.
//
// The sheets are written as the chapter is built; until then each entry
// point leaves its template sheet as it stands.

#include "VelmoOutCalc/report/OutCalcXL.h"

class CXLControl;
class CVelmoOutCalcStd;

class CXLDesignOfMold : public CVelmoOutCalcXL
{
public:
	CXLDesignOfMold(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL);
	~CXLDesignOfMold() override = default;

	// Adds n rows to the cursor; 0 puts it back on row 1.
	void SetLines(long n) { m_nRow = n == 0 ? 1 : m_nRow + n; }

	// Sheet "4.1 유효폭 계산": the flange effective widths and, on a
	// composite bridge, the slab's.
	virtual void WriteEffectiveWidth();
	virtual void WriteGirderSection() {}
	virtual void WriteCrossBeamSection() {}
	virtual void WriteLateralDistribution() {}
	// Sheet "4.3 작용하중의 산정(2)": the wind section (without wind load
	// its 60 template rows go) and the impact factors as live formulas.
	virtual void WriteWindLoad();
	virtual void WriteImpactFactor();
	virtual void WriteGirderLoads() {}
	virtual void WriteFrameModelFigure() {}
	virtual void WriteSectionProperty() {}
	virtual void WriteLoadCase() {}
	virtual void WriteMemberForce() {}
	virtual void WriteVehicleForce() {}
	virtual void WriteForceSummary() {}
	virtual void WriteReaction() {}
	virtual void WriteWarpingTorsion() {}
	virtual void WriteSecondaryStress() {}

	// The span lengths ("Length_L%d") and the mid-span and support blocks of
	// the flange widths.
	void WriteFlangeEffectiveWidth();
	// The slab's effective widths of the outer and the inner girder; not
	// built yet: the sheet keeps its template blocks.
	void WriteSlabEffectiveWidth() {}

	CVelmoOutCalcStd* m_pStd;
	long m_nRow = 1;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pOutCalcXL;
	// Column letters: 0..25 "A".."Z", 26..49 "AA".."AX".
	CString m_sColumn[50];
	CStringArray m_arrNumberLine;
};
