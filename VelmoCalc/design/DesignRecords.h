#pragma once
// Small records shared by the designs of the transverse members (cross
// beams and vertical bracings): one plate of a built-up cross-beam section,
// one rolled bracing member, the member forces of the frame analysis, the
// bolt-size parser, the unit conversions and the reader of the dead-load
// reactions in the frame results.  Lengths mm, areas mm², moduli mm³,
// second moments mm⁴, forces N, moments N·mm, stresses N/mm².

#include <mfc/Afx.h>

class CFemStressCalc;
class CJointResult;
class CPlateBasicIndex;
class CVelmoCalcStd;

// Unit conversions the designs and the report writers share.
inline double MToMm(double x) { return x * 1000.0; }
inline double Mm2ToM2(double x) { return x / 1000000.0; }
inline double Cm2ToMm2(double x) { return x * 100.0; }
inline double CmToMm(double x) { return x * 10.0; }
inline double MmToCm(double x) { return x / 10.0; }

// The diameter (mm) of a bolt size text: the leading number after its
// first "M", or of the whole text without one ("M22" 22, "24" 24,
// "F10T M22" 22, "" 0).
double GetBoltDiameter(CString sBolt);

// One plate of a cross-beam I-section: upper flange, lower flange or web.
class CCrossBeamJewon : public CObject
{
public:
	explicit CCrossBeamJewon(long nMaterialKind = 0);
	~CCrossBeamJewon() override = default;

	// A = width x height, y from the web's mid-height (upward), A·y, A·y²,
	// own second moment height³·width/12.
	void SetProperties(double dWidth, double dHeight, double dY);

	CString m_strMaterial;
	long m_nMaterialKind;
	double m_dWidth;
	double m_dHeight;
	double m_dArea;
	double m_dY;
	double m_dAY;
	double m_dAY2;
	double m_dIo;
};

// One rolled member of a vertical bracing, from its steel table row.
class CBracingJewon : public CObject
{
public:
	CBracingJewon();
	~CBracingJewon() override = default;

	long m_nType;
	double m_dB;
	double m_dH;
	double m_dT1;
	double m_dT2;
	double m_dArea;
	double m_dRx;
	double m_dRy;
	double m_dRmin;
	double m_dLength;
	double m_dZ;
};

// The member forces of a cross beam in the frame analysis, six load-case
// sets: 0 dead load before composite action (mask 9), 1 after it (16), 2
// and 3 live load maximum and minimum (32, 64), 4 and 5 support settlement
// maximum and minimum (512, 1024).
class CFrameElementLoad : public CObject
{
public:
	static constexpr int kSets = 6;
	CFrameElementLoad();
	~CFrameElementLoad() override = default;

	// Fills the record from element nElem of the frame model; a negative
	// element (or no calculator) leaves it at zero.
	void SetFrameLoad(CFemStressCalc* pStress, long nElem);

	double m_dMoment[kSets];
	double m_dShear[kSets];
	double m_dAxial[kSets];
	double m_dMomentMax, m_dMomentMin;
	double m_dShearMax, m_dShearMin;
	double m_dAxialMax, m_dAxialMin;
};

// The vertical dead-load reaction (kN) of a joint in the summarised frame
// results: model 0 (dead loads before composite action) the sum of its two
// columns, the steel weight and the slab; model 2 (after composite action)
// its one column; any other model 0.  A null result reads 0.
double GetDeadReactionKN(const CJointResult* pResult, long nModel);
// One column of model 0's dead-load reaction (kN): column 0 the steel
// weight, any other the slab.
double GetDeadReactionColumnKN(const CJointResult* pResult, int nColumn);

// Helpers of the transverse-member designs.
namespace member_design
{
// The steel grade (its base name) of a row of the steel-section table, and
// its suffix, through CCalcGeneral::GetMaterial; empty without data.
CString GetGrade(CVelmoCalcStd* pCalcStd, CPlateBasicIndex* pBx, long nMarkBuje, CString* pSuffix = nullptr);
// The design code's wind load (kN/m) for B/D and D (mm) before the 6.0
// minimum: (4.0 - 0.2·B/D)·D/1000 for 1 <= B/D < 8, 2.4·D/1000 from 8,
// 0 below 1.
double WindLoadByTable(double dBD, double dD);
// The height of the first guard wall, 0 without one.
double GuardWallHeight(CVelmoCalcStd* pCalcStd);
// A = risk coefficient x zone coefficient of the project's options; 0 without.
double AccelCoefficient(CVelmoCalcStd* pCalcStd);
// The whole dead load (N) the seismic force is built from: the vertical
// dead-load reactions of both stages, model 0 (steel and slab) and model 2
// (after composite action), of every joint of the bridge.
double BridgeDeadReactionN(CVelmoCalcStd* pCalcStd);
// The same for one support line: the vertically restrained joints whose Bx
// stands at support nJijum, on every girder.
double SupportLineDeadReactionN(CVelmoCalcStd* pCalcStd, long nJijum);
}  // namespace member_design
