#pragma once
// The values one row or block of the section, splice and weld sheets of the
// check list shows, gathered before the cells are written.

#include <mfc/Afx.h>
#include <VelmoCalc/design/WeldDeckMoment.h>

class CPlateGirderApp;
class CPlateBasicIndex;

// One row of the acting-stress sheet (MPa): the eight outputs of the flange
// stress check in their order.
struct SActingStress
{
	double dUp = 0.0, dLo = 0.0;
	double dUpAllow = 0.0, dLoAllow = 0.0;
	// The web's shear stress and its allowable in the load combination that
	// governs the upper flange (dWeb, dWebAllow) and the lower flange
	// (dWeb2, dWebAllow2).
	double dWeb = 0.0, dWeb2 = 0.0;
	double dWebAllow = 0.0, dWebAllow2 = 0.0;
	// The web's own shear check: the shear of the combination with the
	// largest υ/υa and its allowable raised by that combination's factor.
	double dShear = 0.0, dShearAllow = 0.0;
	// Why a flange's allowable does not hold (a compression outstand past
	// the code's b/t limit); empty when it holds.
	CString strUpFault, strLoFault;
};

// The limits of a group of the ultimate-stress sheet (MPa).
struct SUltimateLimits
{
	double dDeck = 0.0, dUpper = 0.0, dLower = 0.0;
};

// The factored stresses of a group, rows 1 to 4 (MPa).
struct SUltimateStress
{
	double dDeck[4] = {}, dUpper[4] = {}, dLower[4] = {};
	long nRows = 2;
};

// What a block of the splice sheet shows; index 0 upper, 1 lower flange.
struct SSpliceValues
{
	double dReqBolt[2] = {}, dUseBolt[2] = {}, dBoltActing[2] = {};
	double dBoltAllow = 0.0, dRbMax = 0.0, dShearBolt = 0.0, dWebCompose = 0.0;
	double dAreaRequired[2] = {}, dAreaUsed[2] = {}, dPlateStress[2] = {};
	// The allowable stresses of the splice plates: the upper flange's and
	// the lower flange's (each also for its base metal), and the web's.
	double dSafu = 0.0, dSafl = 0.0, dWebAllow = 0.0, dBaseStress[2] = {};
	// The allowable stress of the tension flange's base metal, the flange's
	// own at its own thickness (0: the check gave none).
	double dBaseAllow[2] = {};
	// Each flange's allowable its joint is designed by (at least 75 % of
	// it); 0: the grade gave none, and the flange has no design stress.
	double dFlangeAllow[2] = {};
	// The web splice plates' net area and the web's (mm²); without the bolt's
	// hole no net section is known.
	double dWebAreaRequired = 0.0, dWebAreaUsed = 0.0, dWebPlateStress = 0.0;
	bool bWebHole = false;
	bool bUpperTension = false, bLowerTension = false;
};

// A girder section of the frame model where its welds are checked: the
// section number, the girder and station of its largest shear, the station
// of its properties with the end indicator, and the plate thicknesses there (mm).
struct SWeldSection
{
	long nSec = 0;
	long nG = -1;
	double dSta = 0.0;
	double dStaSec = 0.0;
	long nSide = -1;
	CPlateGirderApp* pGir = nullptr;
	CPlateBasicIndex* pBx = nullptr;
	double dTu = 0.0, dTl = 0.0, dTw = 0.0;
	// The girder's own fillet welds of the upper and lower flange to the web
	// (mm), as the design settings size them; 0 without a Bx.
	double dSu = 0.0, dSl = 0.0;
};

// One row of the weld stress table: shear force (kN), flange thickness and
// width, neutral-axis distance (mm), second moment of area (mm⁴), fillet
// size (mm) and allowable shear stress (MPa).
struct SWeldStress
{
	double dSmax = 0.0, dT = 0.0, dB = 0.0, dYvs = 0.0, dIv = 0.0, dS = 0.0, dAllow = 0.0;
	// The deck's first moment outside the weld (the upper weld's: the slab,
	// or the reinforcement under negative moment), added to the flange's Q.
	double dQd = 0.0;
	// The early stages of the shear (도로교설계기준 3.5): the shears placed
	// before the deck hardens on the sections that stand then (the steel;
	// on a TU girder also the steel with its binding concrete), and the
	// flange's first moments about their axes.  None given: all of Smax on
	// Iv.
	plate_weld::SteelStage stage;
	plate_weld::StageMoments stageQ;
};
