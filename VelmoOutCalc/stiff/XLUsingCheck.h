#pragma once
// Fatigue (9.1 피로검토) and deflection (9.2 처짐검토).  The driver activates
// the sheet and sets the workbook before each call; cells go through the
// manager's shared cell writer.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/XLRowCursor.h"

#include <initializer_list>

class CFemModelingCalc;
class CFemStressCalc;
class CFEMManage;
class CDataManage;
class CVelmoCalcStd;
class CDararIzidurApp;

class CXLUsingCheck : public CXLChapterWriter
{
public:
	using CXLChapterWriter::CXLChapterWriter;
	~CXLUsingCheck() override = default;

	// The fatigue chapter from row 1: the stress cycles, the table of
	// allowable ranges (fixed rows 12 to 20, which every allowable-range
	// formula addresses), the check positions and the detail tables of the
	// check sections.  Returns at once when the report run is cancelled.
	void WriteFatigue();
	// The detail tables of check sections 2 and 3 (nothing for n < 2).
	void WriteFatigueSections(int n);
	// Item 라): the design fatigue stress ranges of check sections 1 to n
	// and the shear check of the web-to-flange welds.
	void WriteFatigueStress(CFemModelingCalc& fem, CFemStressCalc& stress, int n);

	// The fillet weld size of the shear check (mm): √(2·max(t, tw))
	// rounded up to a whole millimetre, at least 6.
	static double GetFatigueWeldSize(double dFlange, double dWeb);
	// The distances (mm, absolute) of details ① to ④ from the neutral axis
	// of check section nSection: dE the smaller end gap of the vertical
	// stiffeners, dGusset the gusset's weld end above the steel bottom.
	static void GetFatigueDistances(int nSection, double dYvsu, double dYvsl, double dTu, double dTl, double dH,
	                                double dE, double dGusset, double dY[4]);
	// The section of a negative-moment place, cracked slab: the deck rebar
	// (areas dAr, mm²) with the steel.  Without rebar the section is the
	// steel alone (dIs, dYsu, dYsl), which is also what the rebar section
	// tends to as its area goes to 0.  Second moment mm⁴, distances mm.
	struct SCrackedSection
	{
		double dIv, dYvsu, dYvsl;
	};
	static SCrackedSection GetFatigueCrackedSection(double dAr, double dIrv, double dYvsu, double dYvsl, double dIs,
	                                                double dYsu, double dYsl);
	// The live-load deflections of every girder's joints, a drawing of the
	// deflected girder and the span checks.  Without deflection results
	// read (or without the load case "DESIGN MIN") one line says so.
	void WriteDeflection();

	void SetXLControl(CXLControl* pXL) { m_pXL = pXL; }

	// The allowable deflection (mm) of a span of dSpan metres and the two
	// texts of its rule (the second formatted with the span).
	static double GetAllowDeflection(double dSpan, CString& strRule, CString& strValue);
	// The drawing scale of the deflected girder: 480 / bridge length (mm),
	// at most 0.008.
	static double GetDrawingScale(double dBridgeLength);
	// What the deflection sheets show: the live-load deflections of frame
	// model 3 under its load case "DESIGN MIN".  bRead is false where the
	// deflection file was not read or the model lacks that load case.
	struct SDeflectionSource
	{
		CDataManage* pDM = nullptr;
		CVelmoCalcStd* pCalc = nullptr;
		CDararIzidurApp* pBridge = nullptr;
		CFEMManage* pFEM = nullptr;
		long nCase = -1;
		bool bRead = false;
	};
	static SDeflectionSource FindDeflections(CVelmoOutCalcStd* pStd);
	// The downward deflection (mm) of joint nJoint for load case nCase: the
	// model holds metres, negative downward; 0 without a result.
	static double GetJointDeflection(CFEMManage* pFEM, long nJoint, long nCase);

	// "D" when the round radius of the cross beams' lower bracket plate is
	// 50 mm or more, else "E" (also without a bridge).
	CString GetGussetCategory() const;
	static CString GetGussetCategory(CDararIzidurApp* pBridge);
	// The stress category of detail nDetail (1-4) of section nSection in the
	// design-stress table, the one its allowable range is read from: B, C, E,
	// then the stud-side flange's C at section 2 and the gusset's own
	// category (strGusset) at sections 1 and 3.
	static CString GetDetailCategory(int nSection, int nDetail, const CString& strGusset);

private:
	BOOL IsStopRequested() const;
	// A text through the shared writer at the current row, size 9, not bold.
	void PutText(const CString& strText, const char* szCol1, const char* szCol2, long nAdd, short nColor,
	             long nAlign, long nDecimal, const CString& strName = CString());
	// An empty outlined range of nRows rows (the row does not move).
	void PutBox(const char* szCol1, const char* szCol2, long nRows);
	// Empty outlined ranges on this row, in order (the row does not move).
	struct SBox
	{
		const char* szCol1;
		const char* szCol2;
		long nRows;
	};
	void PutBoxes(std::initializer_list<SBox> boxes);
	// A text over nRows rows, merged, no outline, no fill (the row does not move).
	void PutSpanText(const CString& strText, const char* szCol1, const char* szCol2, long nRows, long nAlign,
	                 long nDecimal, short nColor = 0);
	// A formula template whose "%s" places take the addresses of the names in order.
	CString FillRefs(const char* szTemplate, std::initializer_list<const char*> names);
	// One detail row of a check-section table: number, description,
	// category, the DB and DL allowable-range formulas (category row of the
	// table of allowable ranges; the gusset detail when bGusset).
	void PutDetailRow(const char* szNo, const char* szText, const CString& strCategory, long nTableRow,
	                  BOOL bGusset, const char* szDB, const char* szDL, const char* szCategoryName = "");
	void PutSectionHeader();
	// The outlines of a check section's table: its two heading rows from
	// m_nRow and nDetails detail rows under them; m_nRow is left on the
	// last detail row.
	void PutSectionBoxes(int nDetails);
	// The four detail rows of a section without a stud row (welds of flange
	// and web, vertical and horizontal stiffeners, the cross-beam gusset)
	// and the gusset note; the cells are named szSection_1_DB .. _4_DL.
	void PutWebDetailRows(const char* szSection, const CString& strGusset);
};
