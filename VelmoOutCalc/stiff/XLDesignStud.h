#pragma once
// Chapter 8 of the calculation report: the shear connectors.  Block
// connectors fill the template sheets "8.1 각형전단연결재" and
// "8.2 수평전단철근"; stud connectors write "8. 전단연결재" from row 1.
//
// Every cell, cell name and name lookup goes through the manager's shared
// cell writer (m_pCalcXL) with this writer's book and the address of its own
// row.  A null book makes every cell operation do nothing.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/XLRowCursor.h"

#include <initializer_list>

class CDataManage;
class CDararIzidurApp;
class CVelmoCalcStd;
class CFemModelingCalc;
class CFemStressCalc;
class CFEMManage;
class CCalcData;

class CXLDesignStud : public CXLChapterWriter
{
public:
	using CXLChapterWriter::CXLChapterWriter;
	~CXLDesignStud() override = default;

	// ---- block shear connectors (8.1 각형전단연결재, 8.2 수평전단철근) ----
	// The template sheets' input cells for the girder of the widest slab
	// (GetStudChapterGirder):
	// 8.1 the general section (0.2 × the first span past the first support)
	// from row 4 and the support section from row 105; 8.2 the support
	// section from row 3 to row 24.  No names, no progress.
	void WriteBlockConnector();
	void WriteHorizontalShearRebar();
	// The connector pitch at dDist from the girder's own start: the pitch of
	// the first group whose running sum of count × pitch exceeds dDist; 0 at
	// or beyond the layout's end, where no connector stands.
	static double GetBlockConnectorPitch(const long* pCount, const double* pPitch, long nGroups, double dDist);
	// ---- end of block shear connectors ----

	// ---- the stud chapter "8. 전단연결재" ----
	// What the stud sub-chapters read: the data, the bridge, the calculation
	// with its frame-model and stress calculations, frame model nModel and
	// the calculation data.  A pointer whose owner is missing is null.
	struct SStudTools
	{
		CDataManage* pDM;
		CDararIzidurApp* pBridge;
		CVelmoCalcStd* pCalc;
		CFemModelingCalc* pFem;
		CFemStressCalc* pStress;
		CFEMManage* pFEM;
		CCalcData* pData;
	};
	SStudTools GetStudTools(long nModel) const;

	// The girder of the widest deck slab, its joints, the title in A1 and
	// the sub-chapters (1) to (6), each after a progress step and the cancel
	// test (StudFrame.cpp).
	void WriteStudDesign();
	// (1) Sv at every joint of the girder from the loads after composite action.
	void WritePostCompositeShear(long nG, long nFirstJoint, long nLastJoint);
	// (2) Ss and St at the girder start from shrinkage and temperature.
	void WriteShrinkageTemperatureShear(long nG, long nFirstJoint, long nLastJoint);
	// (3) the stud sizes and the allowable shear of a stud and a row (StudStrength.cpp).
	void WriteStudStrength();
	// (4) the shear flows per joint, the pitch in use and the layout checks (StudLayout.cpp).
	void WriteStudLayout(long nG, long nFirstJoint, long nLastJoint);
	// (5) the fatigue tables of the DB and the DL load (StudFatigue.cpp).
	void WriteStudFatigue(long nG, long nFirstJoint, long nLastJoint);
	// (6) the ultimate strength by sections between supports and span maxima (StudUltimate.cpp).
	void WriteStudUltimateStrength(long nG, long nFirstJoint, long nLastJoint);

	// The girder whose slab is widest (ties keep the lower index; 0 without girders).
	long GetStudChapterGirder() const;

	// The stud chapter's cell helpers: size 9, bold 0, through the shared
	// writer at this writer's row.
	void StudText(const CString& s, const char* c1, const char* c2, long nAdd, short nColor, long nAlign,
	              const CString& strName = "", long nDec = 3);
	void StudValue(double d, const char* c1, const char* c2, long nAdd, short nColor, long nAlign,
	               const CString& strName = "", long nDec = 3);
	void StudBox(const CString& s, const char* c1, const char* c2, long nRows, short nColor, long nAlign,
	             const CString& strName = "", long nDec = 3, long bOutline = 1, long nFill = 2);
	void StudBoxValue(double d, const char* c1, const char* c2, long nRows, short nColor, long nAlign,
	                  const CString& strName = "", long nDec = 3, long bOutline = 1, long nFill = 2);
	void StudLine(const CString& s, const char* c1, const char* c2, long nAdd, short nColor, long nAlign,
	              const CString& strName = "", long nDec = 3);
	void StudLineValue(double d, const char* c1, const char* c2, long nAdd, short nColor, long nAlign,
	                   const CString& strName = "", long nDec = 3);
	// One text row of a table head: each text centred in its columns, the
	// last cell moving nLastAdd rows on.
	struct HeadText
	{
		const char* c1;
		const char* c2;
		const char* szText;
	};
	void StudHeadRow(std::initializer_list<HeadText> cells, long nLastAdd);
	// Outlined head boxes nRows high, each text centred in its box; the row
	// stays.
	void StudHeadBoxes(std::initializer_list<HeadText> cells, long nRows);
	// The template with every "%s" filled, in order, by the address of the name.
	CString StudFormula(const char* szTemplate, std::initializer_list<CString> names) const;
	// Copies a picture of the picture book to the column at this row.
	void CopyStudPicture(const CString& strPicture, const char* szCol);
	// Whether the report run was cancelled.
	BOOL IsStudCancelled() const;
};
