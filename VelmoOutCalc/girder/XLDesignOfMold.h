#pragma once
// Chapter 4, the design of the main girders: effective widths, assumed
// sections, acting loads, the frame model with its member forces and
// reactions, warping torsion and secondary stresses.  Every cell goes to
// the shared cell writer so that the named cells of one sheet stay visible
// to the later sheets; this object's own maps stay empty.

#include "VelmoOutCalc/report/OutCalcXL.h"
#include "VelmoOutCalc/report/XLRowCursor.h"

#include <vector>

class CXLControl;
class CVelmoOutCalcStd;
class CDavaro;
class CPtrArray;
class CFrameSection;
class CFEMManage;
class CPlateBasicIndex;
class CPlateCrossBeam;
class CVBracing;
class CDararIzidurApp;
class CDataManage;
class CCalcData;
class CVelmoCalcStd;
class CFemModelingCalc;
class CVelmoOutExcel;

class CXLDesignOfMold : public CXLRowWriter
{
public:
	CXLDesignOfMold(CVelmoOutCalcStd* pStd, CVelmoOutCalcXL* pCalcXL);
	~CXLDesignOfMold() override = default;

	// What every sheet writer of the chapter starts from: the bridge, its
	// data and calculation data, the calculation, the driver (progress and
	// stop requests), the shared cell writer, the workbook and the row
	// cursor.  A pointer whose owner is missing is null; each writer says
	// which ones it cannot do without.
	struct SSheetTools
	{
		CDararIzidurApp* pBridge = nullptr;
		CDataManage* pDM = nullptr;
		CCalcData* pData = nullptr;
		CVelmoCalcStd* pCalc = nullptr;
		CVelmoOutExcel* pDriver = nullptr;
		CVelmoOutCalcXL* W = nullptr;
		CXLControl* pXL = nullptr;
		long* r = nullptr;
	};
	SSheetTools GetSheetTools();

	// Sheet "4.1 유효폭 계산": the flange effective widths and, on a
	// composite bridge, the slab's, each over the spans of the girder it is
	// worked for.
	virtual void WriteEffectiveWidth();
	// Sheet "4.2 단면가정-거더(일반)" or "(TU)": one block per girder section.
	virtual void WriteGirderSection();
	// Sheet "4.2 단면가정-가로보": one block per distinct cross-member
	// section; the sheet goes when the bridge has none.
	virtual void WriteCrossBeamSection();
	// Sheet "4.3 작용하중의 산정(1)": the loads on the transverse model.
	virtual void WriteLateralDistribution();
	// Sheet "4.3 작용하중의 산정(2)": the wind section (without wind load
	// its 60 template rows go) and the impact factors as live formulas.
	virtual void WriteWindLoad();
	virtual void WriteImpactFactor();
	// Sheet "4.3 작용하중의 산정(3)": self-weights, dead loads per girder,
	// then the live, crowd and wind loads per girder.
	virtual void WriteGirderLoads();
	// Sheet "4.4 가) 모델링": the plan of the frame model, 34 rows high.
	virtual void WriteFrameModelFigure();
	// Sheet "4.4 나) 단면제원": one block per girder and cross-beam section.
	virtual void WriteSectionProperty();
	// Sheet "4.4 다) 하중재하": case titles and the support settlements.
	virtual void WriteLoadCase();
	// Sheet "4.4 라) 부재력집계": the end forces of every girder element.
	virtual void WriteMemberForce();
	// Sheet "4.4 마) 작용하중별 부재력집계": the DB and DL envelopes.
	virtual void WriteVehicleForce();
	// Sheet "4.4 바) 부재력 요약": per section and field splice, per girder.
	virtual void WriteForceSummary();
	// Sheet "4.4 사) 반 력 집 계": the bearings' reactions load by load.
	virtual void WriteReaction();
	// Sheet "4.5 뒴비틀림(WARPING TORSION)".
	virtual void WriteWarpingTorsion();
	// Sheet "4.6 2차응력": per girder the K-value model and its table.
	virtual void WriteSecondaryStress();

	// The span lengths ("Length_L%d") and the mid-span and support blocks of
	// the flange widths, all of girder 0.
	void WriteFlangeEffectiveWidth();
	// The loads of one load case of the transverse model, and its picture.
	void WriteLoadTable(CFEMManage* pFEM, long nCase);
	void DrawLateralModel(CDavaro* pDom, CFEMManage* pFEM, long nCase);
	void WriteCrossBeamWeight();
	void WriteRestraintConcreteWeight();
	void WriteDeadLoads();
	// Each girder's share of the lane, tank and trailer loads, of the crowd
	// load and of the wind load, one column triple per girder.
	void WriteLiveLoads();
	void WriteCrowdLoad();
	void WriteWindLoadPerGirder();
	// A girder table's header: the label, the girders and a remark nRemark
	// columns wide (none for 0).
	void WriteLoadTableHeader(const CString& strLabel, long nRemark);
	// One force component's table; FALSE when a stop request ended it.
	BOOL WriteMemberForceTable(long nForce);
	void WriteGirderSectionItem(long nGirder, double dStation, CFrameSection* pSec);
	void WriteCrossBeamJewon(CPlateBasicIndex* pBx, CPlateCrossBeam* pCrossBeam);
	void WriteBracingSection(CPlateBasicIndex* pBx, CVBracing* pBracing);

	// The slab's effective widths of the outer and the inner girder (girders
	// 0 and 1), each over its own spans.
	void WriteSlabEffectiveWidth();

	// The joint or element numbers of frame model 0 whose section has the
	// second moment dI33 (m4): kind 0 joints, 1 cross-beam elements.  Fills
	// m_arrNumberLine with lines of 15 and returns all numbers in one text.
	CString MakeNumberLine(double dI33, long nKind);
	// While a sheet lists every section's numbers, the second moment of each
	// joint (kind 0) and cross-beam element (kind 1) is worked out once and
	// kept: it does not depend on the section looked for.  NaN where the
	// joint or element has none.
	struct SNumberLineValues
	{
		bool bKeep = false;
		bool bRead[2] = {false, false};
		std::vector<double> I33[2];
	};
	SNumberLineValues m_NumberLineValues;

	// Where each cross-beam section of frame model 0 lies, found as
	// CFemModelingCalc::GetPositionBySectionName finds a cross-beam section
	// (the first cross-beam, girder by girder and along each girder, whose
	// second moment rounds to the section's in mm⁴), with the section of
	// every cross-beam worked out once for all the sections a sheet looks up.
	class CCrossBeamPlaces
	{
	public:
		CCrossBeamPlaces(CDataManage* pDM, CVelmoCalcStd* pCalc) : m_pDM(pDM), m_pCalc(pCalc) {}
		// nG and dSta as GetPositionBySectionName(szName, nG, dSta, 1) sets
		// them; FALSE (both left as they are) when no cross-beam has it.
		BOOL Find(const CString& szName, long& nG, double& dSta);
		// False when pSec is no cross-beam section (kind 1); else nG and
		// dSta as Find sets them for its name.
		bool IsCrossBeamSection(const CFrameSection* pSec, long& nG, double& dSta);
		// The coefficients of the cross beam at dSta on girder nG into
		// calc's cross-member map; the map emptied where the girder has no
		// cross-beam Bx there.
		static void ReadCoefficients(CFemModelingCalc& calc, CDararIzidurApp* pBridge, long nG, double dSta);

	private:
		struct SPlace
		{
			long nG;
			double dSta;
			double dI33;  // mm⁴, rounded to a whole one
		};
		CDataManage* m_pDM;
		CVelmoCalcStd* m_pCalc;
		bool m_bRead = false;
		std::vector<SPlace> m_Places;
	};
	// The K-value (influence) model of girder nG as a line figure.
	void DrawKValueModel(CDavaro* pDom, long nG);
	// The picture of that figure as "4.6 2차응력" inserts it: scaled by the
	// figure's own extent and drawn out 1.8 times along the girder.
	void MakeKValuePicture(CDavaro& pic, long nG);

	// Shared by the load and model sheets.
	void DrawFrameModel(CDavaro* pDom);
	// One owned plan point per joint of frame model 0 (x, 1.5 y) and a
	// length of the model's order (times dFactor) for scaling.
	void MakeJointOffsets(CPtrArray* pPoints, double* pLength, double dFactor);
	// The title of a lane case: the text before the load name ("DB", else
	// "DL"), the load name and the text after it, "DBL-1" giving " DB L-1차선";
	// a case of neither load (a tank or trailer) keeps its own name.
	static CString GetLaneCaseTitle(CString strCase);
	double GetScaleFactor(long n);
	// N/mm3 to kN/m3.
	static double ToUnitWeight(double x) { return x * 1000000.0; }

	CVelmoOutCalcStd* m_pStd;
	CXLControl* m_pXL = nullptr;
	CVelmoOutCalcXL* m_pOutCalcXL;
	// Column letters: 0..25 "A".."Z", 26..49 "AA".."AX".
	CString m_sColumn[50];
	CStringArray m_arrNumberLine;
};
