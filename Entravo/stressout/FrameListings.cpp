// The listings of the frame analysis of the girder system: member forces,
// support reactions, deflections with their allowable and camber.
//
// Analyses (frame models by kind): 0 before composite action and the
// stored totals, 1 the turnover-girder stages (TU bridges only), 2 dead load
// after composite action, 3 live load, 4 support settlement.  Forces are in
// kN and kN.m and displacements in m, as the frame models work; cambers are
// the girders' own values in mm.
#include "Entravo/stressout/PlateStressOut.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "VelmoCalc/analysis/FemModelingCalc.h"
#include "VelmoCalc/analysis/GirderDeflection.h"
#include "VelmoCalc/analysis/ResultArray.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/DetailStepFields.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/bridge/Shoe.h"
#include "VelmoData/girder/Camber.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "common/text/Rounding.h"

#include <Kelvo/Element.h>
#include <Kelvo/FEMManage.h>
#include <Kelvo/Joint.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frame_listings
{
// A listing's table: the four header lines, the row format and the bottom.
struct FrameTable
{
	// Field order is the order of the brace initializers below, so a new field has to be added at
	// the same place in each table.
	const char* top;
	const char* header1;
	const char* header2;
	const char* separator;
	// A printf format. Its placeholders must match, in number, order and type, the arguments of
	// the function that fills it, so a column changed here needs the same change there and in the
	// header lines.
	const char* row;
	const char* bottom;
};

// The table texts as the report has always printed them.
const FrameTable kForceTu = {
    "┏━━┳━━┳━━━━━━━━━━━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━━┳━━━━━━━━━━━━━┳━━┓",
    "┃부재┃절점┃             합성전 고정하중            ┃  합성후  ┃      활 하 중      ┃     지점 침하      ┃         합    계         ┃비고┃",
    "┃번호┃번호┃ 강재자중 구속콘자중  180˚터닝  바닥판 ┃ 고정하중 ┃   Max        Min   ┃   Max        Min   ┃      Max        Min      ┃    ┃",
    "┣━━╋━━╋━━━━━━━━━━━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━━╋━━━━━━━━━━━━━╋━━┫",
    "┃%s┃%s┃%s %s %s %s ┃%s ┃%s %s ┃%s %s ┃%s  %s  ┃ %s ┃",
    "┗━━┻━━┻━━━━━━━━━━━━━━━━━━━━┻━━━━━┻━━━━━━━━━━┻━━━━━━━━━━┻━━━━━━━━━━━━━┻━━┛\r\n\r\n",
};
// Without the turnover stages the restrained-concrete and turning columns fall away: this row
// takes 12 strings where the TU row takes 14, which is why AddForceRow has a separate Format call
// for each.
const FrameTable kForcePlain = {
    "┏━━┳━━┳━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━━┳━━━━━━━━━━━━━┳━━┓",
    "┃부재┃절점┃   합성전 고정하중  ┃  합성후  ┃      활 하 중      ┃     지점 침하      ┃         합    계         ┃비고┃",
    "┃번호┃번호┃  Steel    Concrete ┃ 고정하중 ┃   Max        Min   ┃   Max        Min   ┃      Max        Min      ┃    ┃",
    "┣━━╋━━╋━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━━╋━━━━━━━━━━━━━╋━━┫",
    "┃%s┃%s┃%s %s ┃%s ┃%s %s ┃%s %s ┃%s  %s  ┃ %s ┃",
    "┗━━┻━━┻━━━━━━━━━━┻━━━━━┻━━━━━━━━━━┻━━━━━━━━━━┻━━━━━━━━━━━━━┻━━┛\r\n\r\n",
};
// The joint number is a %4d here, so its argument must be an int; the force tables take theirs as
// ready-made text.
const FrameTable kReactionTu = {
    "┏━━┳━━┳━━━━━━━━━━━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━┳━━━━━━━━━━┓",
    "┃지점┃절점┃             합성전 고정하중            ┃  합성후  ┃      활 하 중      ┃     지점 침하    ┃      합    계      ┃",
    "┃위치┃번호┃ 강재자중 구속콘자중 180˚터닝   바닥판 ┃ 고정하중 ┃   Max        Min   ┃   Max       Min  ┃   Max        Min   ┃",
    "┣━━╋━━╋━━━━━━━━━━━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━╋━━━━━━━━━━┫",
    "┃ %s ┃%4d┃%s  %s   %s  %s ┃%s  ┃%s  %s  ┃%s %s ┃ %s  %s ┃",
    "┗━━┻━━┻━━━━━━━━━━━━━━━━━━━━┻━━━━━┻━━━━━━━━━━┻━━━━━━━━━┻━━━━━━━━━━┛\r\n\r\n",
};
const FrameTable kReactionPlain = {
    "┏━━┳━━┳━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━┳━━━━━━━━━━┓",
    "┃지점┃절점┃   합성전 고정하중  ┃  합성후  ┃      활 하 중      ┃     지점 침하    ┃      합    계      ┃",
    "┃위치┃번호┃  Steel    Concrete ┃ 고정하중 ┃   Max        Min   ┃   Max       Min  ┃   Max        Min   ┃",
    "┣━━╋━━╋━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━╋━━━━━━━━━━┫",
    "┃ %s ┃%4d┃%s  %s  ┃%s  ┃%s  %s  ┃%s %s ┃ %s  %s ┃",
    "┗━━┻━━┻━━━━━━━━━━┻━━━━━┻━━━━━━━━━━┻━━━━━━━━━┻━━━━━━━━━━┛\r\n\r\n",
};
// The reaction layout plus one last %s for the bearing. AddReactionRow relies on the columns
// before it being the same in both layouts.
const FrameTable kSummaryTu = {
    "┏━━┳━━┳━━━━━━━━━━━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━┳━━━━━━━━━━┳━━━┓",
    "┃지점┃절점┃             합성전 고정하중            ┃  합성후  ┃      활 하 중      ┃     지점 침하    ┃      합    계      ┃ 사용 ┃",
    "┃위치┃번호┃ 강재자중 구속콘자중 180˚터닝   바닥판 ┃ 고정하중 ┃   Max        Min   ┃   Max       Min  ┃   Max        Min   ┃ Shoe ┃",
    "┣━━╋━━╋━━━━━━━━━━━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━╋━━━━━━━━━━╋━━━┫",
    "┃ %s ┃%4d┃%s  %s   %s  %s ┃%s  ┃%s  %s  ┃%s %s ┃ %s  %s ┃%s ┃",
    "┗━━┻━━┻━━━━━━━━━━━━━━━━━━━━┻━━━━━┻━━━━━━━━━━┻━━━━━━━━━┻━━━━━━━━━━┻━━━┛\r\n\r\n",
};
const FrameTable kSummaryPlain = {
    "┏━━┳━━┳━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━┳━━━━━━━━━━┳━━━┓",
    "┃지점┃절점┃   합성전 고정하중  ┃  합성후  ┃      활 하 중      ┃     지점 침하    ┃      합    계      ┃ 사용 ┃",
    "┃위치┃번호┃  Steel    Concrete ┃ 고정하중 ┃   Max        Min   ┃   Max       Min  ┃   Max        Min   ┃ Shoe ┃",
    "┣━━╋━━╋━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━╋━━━━━━━━━━╋━━━┫",
    "┃ %s ┃%4d┃%s  %s  ┃%s  ┃%s  %s  ┃%s %s ┃ %s  %s ┃%s ┃",
    "┗━━┻━━┻━━━━━━━━━━┻━━━━━┻━━━━━━━━━━┻━━━━━━━━━┻━━━━━━━━━━┻━━━┛\r\n\r\n",
};
const FrameTable kCamberTu = {
    "┏━━━┳━━━━━━━━━━━━━━━━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━┓",
    "┃ 절점 ┃             합성전 고정하중            ┃  합성후  ┃  종곡선  ┃  편경사  ┃  솟음량  ┃  비고  ┃",
    "┃ 번호 ┃ 강재자중 구속콘자중 180˚터닝   바닥판 ┃ 고정하중 ┃  보정량  ┃  보정량  ┃          ┃        ┃",
    "┣━━━╋━━━━━━━━━━━━━━━━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━┫",
    "┃%s ┃ %s  %s  %s  %s ┃ %s ┃ %s ┃ %s ┃ %s ┃   %s   ┃",
    "┗━━━┻━━━━━━━━━━━━━━━━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━┛\r\n",
};
const FrameTable kCamberPlain = {
    "┏━━━┳━━━━━━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━━┳━━━━┓",
    "┃ 절점 ┃   합성전 고정하중  ┃  합성후  ┃  종곡선  ┃  편경사  ┃  솟음량  ┃  비고  ┃",
    "┃ 번호 ┃  Steel    Concrete ┃ 고정하중 ┃  보정량  ┃  보정량  ┃          ┃        ┃",
    "┣━━━╋━━━━━━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━━╋━━━━┫",
    "┃%s ┃ %s  %s ┃ %s ┃ %s ┃ %s ┃ %s ┃   %s   ┃",
    "┗━━━┻━━━━━━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━━┻━━━━┛\r\n",
};
// the deflection table
const char* const kDisplaceGirder = "   < 거더%d >\r\n";
const char* const kNoSpanCell = "지간없음";
const FrameTable kDisplace = {
    "┏━━┳━━┳━━━━━━━━━━┳━━━━━┳━━━━━━━━━━┳━━━━━━━━━┳━━━━━━━━━━┳━━━━┳━━┓",
    "┃지점┃절점┃   합성전 고정하중  ┃  합성후  ┃      활 하 중      ┃     지점 침하    ┃      합    계      ┃ 허  용 ┃비고┃",
    "┃위치┃번호┃  Steel    Concrete ┃ 고정하중 ┃   Max        Min   ┃   Max       Min  ┃   Max        Min   ┃ 처  짐 ┃    ┃",
    "┣━━╋━━╋━━━━━━━━━━╋━━━━━╋━━━━━━━━━━╋━━━━━━━━━╋━━━━━━━━━━╋━━━━╋━━┫",
    "┃ %s ┃%4d┃%s  %s  ┃%s  ┃%s  %s  ┃%s %s ┃ %s  %s ┃%s┃%s┃ ",
    "┗━━┻━━┻━━━━━━━━━━┻━━━━━┻━━━━━━━━━━┻━━━━━━━━━┻━━━━━━━━━━┻━━━━┻━━┛\r\n\r\n",
};

// Result kinds of the condensed result tables.
enum : int
{
	// These are the first subscripts of m_dValue (elements) and m_vValue (joints), so they must
	// follow the layout of those arrays. The stored totals sit at different places: 13 and 14 for
	// joint displacements, 27 and 28 for member forces.
	kKindSteel = 0,
	kConstraintConcrete = 3,
	kTurning = 4,
	kKindDeck = 5,
	kPostDead = 6,
	kLiveMax = 7,
	kLiveMin = 8,
	kSettleMax = 11,
	kSettleMin = 12,
	kTotalDispMax = 13,
	kTotalDispMin = 14,
	kTotalForceMax = 27,
	kTotalForceMin = 28
};
// Element force components and stations.
enum : int
{
	// The components are the second subscript of m_dValue and the stations the third. Station 0
	// goes with the element's start joint and station 4 with its end joint.
	kFrameListingsCompMoment = 4,
	kFrameListingsCompShear = 0,
	kCompTorsion = 5,
	kStationStart = 0,
	kStationEnd = 4
};
// Element class bit of a main girder; joint kind bit of a support.
constexpr long kMainGirderBit = 1;
// Tested against a joint's m_nKind, while kMainGirderBit is tested against an element's m_nFlag;
// the two bits belong to different fields.
constexpr long kSupportBit = 4;
// A reaction row is printed only above this printed total (kN).
constexpr double kReactionRowLimit = 0.1;
// The lane loop includes this limit, so indices 0 to 20 are tried, which would be lettered a to u.
constexpr long kMaxLanes = 20;

// Opens a table only. The caller adds the rows and then t.bottom, and must use the same table for
// all three or the columns no longer meet.
void AddListingHeader(CStringArray& arrLines, const FrameTable& t)
{
	arrLines.Add(t.top);
	arrLines.Add(t.header1);
	arrLines.Add(t.header2);
	arrLines.Add(t.separator);
}

// pszFormat must take exactly one double. The width in it is a minimum: %9.3lf holds up to
// 99999.999 or -9999.999 in nine characters, and a longer number pushes the rest of its row to the
// right.
CString ListingCell(const char* pszFormat, double d)
{
	CString s;
	s.Format(pszFormat, d);
	return s;
}

// What every listing reads: the bridge, the models and their results.
class CFrameResults
{
public:
	// pStd must not be null, since the initializers already call through it. The calculation
	// object, the bridge and the data manager may be missing; the flags then stay false and the
	// accessors below cope with a missing calculation object.
	explicit CFrameResults(CGeneralBaseStd* pStd)
	    : m_pStd(pStd), m_pCalcStd(pStd->GetCalcStd()), m_pBridge(pStd->GetBridge()),
	      m_fem(pStd->GetDataManage(), pStd->GetCalcStd())
	{
		CCalcData* pCalcData = pStd->GetDataManage() ? pStd->GetDataManage()->GetCalcData() : nullptr;
		m_bSettlement = pCalcData != nullptr && pCalcData->IsSettlement();
		m_bTU = m_pBridge != nullptr && m_pBridge->IsTUGir();
	}

	// Null when there is no calculation object. The listings test this first and return without
	// adding a line, because the helpers further down use the model unchecked.
	CFEMManage* Model() const { return m_pCalcStd ? m_pCalcStd->GetModelingFemData(0) : nullptr; }
	// The TU stages exist only on TU bridges; elsewhere kind 1 is another model.
	CResultArray* Results(long nAnalysis) const
	{
		// Asking for kind 1 on another bridge would hand back a different model's numbers under
		// the turnover headings, so it is refused here, once for all readers.
		if (m_pCalcStd == nullptr || (nAnalysis == 1 && !m_bTU))
			return nullptr;
		// With settlement switched off in the calculation data, the settlement columns read as 0
		// whatever results may be stored.
		if (nAnalysis == 4 && !m_bSettlement)
			return nullptr;
		return m_pCalcStd->GetModelingResult(nAnalysis);
	}
	// A missing analysis or element gives 0, so a printed 0.000 can mean either a zero force or no
	// result; HasElement tells them apart. The three subscripts are not range-checked and must
	// come from the constants above.
	double Force(long nAnalysis, long nElem, int nKind, int nComp, int nStation) const
	{
		CResultArray* p = Results(nAnalysis);
		CElementResult* r = p ? p->GetElementResult(nElem) : nullptr;
		return r ? r->m_dValue[nKind][nComp][nStation] : 0.0;
	}
	BOOL HasElement(long nAnalysis, long nElem) const
	{
		CResultArray* p = Results(nAnalysis);
		return p != nullptr && p->GetElementResult(nElem) != nullptr;
	}
	// Only the vertical (z) part of the reaction or displacement vector is used in the listings.
	// As with Force, a missing result reads as 0.
	double JointZ(long nAnalysis, long nJoint, int nKind, int nVector) const
	{
		CResultArray* p = Results(nAnalysis);
		CJointResult* r = p ? p->GetJointResult(nJoint) : nullptr;
		return r ? r->m_vValue[nKind][nVector].z : 0.0;
	}
	double Reaction(long nAnalysis, long nJoint, int nKind) const
	{
		return JointZ(nAnalysis, nJoint, nKind, CJointResult::kReaction);
	}
	double Displace(long nAnalysis, long nJoint, int nKind) const
	{
		return JointZ(nAnalysis, nJoint, nKind, CJointResult::kDisplace);
	}
	// The deck slab's analysis: the turnover stages of a TU girder joint,
	// else the analysis before composite action.
	long DeckAnalysisOfJoint(long nJoint) const
	{
		// The test is made per joint: on a TU bridge a joint absent from the turnover results
		// still takes its deck value from analysis 0 instead of printing 0.
		CResultArray* p = m_bTU ? Results(1) : nullptr;
		return p != nullptr && p->GetJointResult(nJoint) != nullptr ? 1 : 0;
	}
	CString SupportName(long nJoint) const
	{
		// Starts empty, so a joint for which the lookup sets no name gets an empty cell.
		CString sz;
		m_fem.GetJijumNameOfJoint(nJoint, sz);
		return sz;
	}

	CGeneralBaseStd* m_pStd;
	CVelmoCalcStd* m_pCalcStd;
	CDararIzidurApp* m_pBridge;
	CFemModelingCalc m_fem;
	BOOL m_bSettlement = FALSE;
	BOOL m_bTU = FALSE;
};

// ---- member forces --------------------------------------------------------------------

void AddForceRow(CStringArray& arrLines, const CFrameResults& r, const CElement* pElem, int nComp, int nStation)
{
	// Indices are 0-based in the model and printed 1-based: element 0 from joint 0 to joint 1
	// gives a row "1, 1" and then a row with joint 2.
	const long e = pElem->m_nIdx;
	const long nJoint = nStation == kStationStart ? pElem->m_nJStt : pElem->m_nJEnd;
	// One cell of this element, component and station. Rounding to three decimals comes before the
	// formatting, so the printed digits follow Round.
	auto val = [&](long nAnalysis, int nKind) {
		return ListingCell("%9.3lf", Round(r.Force(nAnalysis, e, nKind, nComp, nStation), 3));
	};
	// The member number is printed on the start row only; the end row keeps four blanks in its
	// place so the columns stay aligned.
	CString szMember = "    ", szJoint;
	if (nStation == kStationStart)
		szMember.Format("%4d", (int)e + 1);
	szJoint.Format("%4d", (int)nJoint + 1);
	const CString szSteel = val(0, kKindSteel);
	// The deck slab's force comes from the turnover stages if this element has results there, else
	// from the analysis before composite action.
	const CString szDeck = r.m_bTU && r.HasElement(1, e) ? val(1, kKindDeck) : val(0, kKindDeck);
	const CString szPost = val(2, kPostDead), szLiveMax = val(3, kLiveMax), szLiveMin = val(3, kLiveMin);
	const CString szSetMax = val(4, kSettleMax), szSetMin = val(4, kSettleMin);
	// The totals are read from the extremes stored with analysis 0, not added up from the cells of
	// this row, so they need not equal the sum of the printed numbers.
	const CString szTotMax = ListingCell("%11.3lf", Round(r.Force(0, e, kTotalForceMax, nComp, nStation), 3));
	const CString szTotMin = ListingCell("%11.3lf", Round(r.Force(0, e, kTotalForceMin, nComp, nStation), 3));
	const CString szName = r.SupportName(nJoint);
	CString szRow;
	// The strings go through a variable argument list, hence the casts to LPCTSTR. The temporaries
	// made by val live until the Format call has ended, so their pointers are still valid while it
	// reads them.
	if (r.m_bTU)
		szRow.Format(kForceTu.row, (LPCTSTR)szMember, (LPCTSTR)szJoint, (LPCTSTR)szSteel,
		             (LPCTSTR)val(1, kConstraintConcrete), (LPCTSTR)val(1, kTurning), (LPCTSTR)szDeck, (LPCTSTR)szPost,
		             (LPCTSTR)szLiveMax, (LPCTSTR)szLiveMin, (LPCTSTR)szSetMax, (LPCTSTR)szSetMin, (LPCTSTR)szTotMax,
		             (LPCTSTR)szTotMin, (LPCTSTR)szName);
	else
		szRow.Format(kForcePlain.row, (LPCTSTR)szMember, (LPCTSTR)szJoint, (LPCTSTR)szSteel, (LPCTSTR)szDeck,
		             (LPCTSTR)szPost, (LPCTSTR)szLiveMax, (LPCTSTR)szLiveMin, (LPCTSTR)szSetMax, (LPCTSTR)szSetMin,
		             (LPCTSTR)szTotMax, (LPCTSTR)szTotMin, (LPCTSTR)szName);
	arrLines.Add(szRow);
}

// ---- support reactions ----------------------------------------------------------------

// The cells of one reaction row before the live load.
struct ReactionRow
{
	// All cells start at 0, so the stages a plain bridge does not have add nothing to the totals.
	double steel = 0, constraint = 0, turning = 0, deck = 0, post = 0;
	double liveMax = 0, liveMin = 0, setMax = 0, setMin = 0;
};

// Fills the dead-load and settlement cells. liveMax and liveMin stay 0 until AddReactionTables
// sets them, from either one load case or the stored live-load envelope.
ReactionRow DeadReactions(const CFrameResults& r, long nJoint)
{
	ReactionRow v;
	v.steel = r.Reaction(0, nJoint, kKindSteel);
	if (r.m_bTU)
	{
		v.constraint = r.Reaction(1, nJoint, kConstraintConcrete);
		v.turning = r.Reaction(1, nJoint, kTurning);
		v.deck = r.Reaction(1, nJoint, kKindDeck);
	}
	else
		v.deck = r.Reaction(0, nJoint, kKindDeck);
	// Post-composite dead load and settlement come from the same analyses on both bridge types;
	// only the loads before composite action differ.
	v.post = r.Reaction(2, nJoint, kPostDead);
	v.setMax = r.Reaction(4, nJoint, kSettleMax);
	v.setMin = r.Reaction(4, nJoint, kSettleMin);
	return v;
}

// Appends the row unless its printed total max is 0.1 or less; nShoe < 0
// leaves out the bearing column.
void AddReactionRow(CStringArray& arrLines, const CFrameResults& r, long nJoint, const ReactionRow& v, long nShoe)
{
	CJoint* pJoint = r.Model()->GetJoint((WORD)nJoint);
	auto cell = [](double d) { return ListingCell("%8.3lf", Round(d, 3)); };
	// Both totals are the sum of the unrounded cells, rounded once at the end: a steel and a deck
	// part of 1.0004 each print as 1.000 but total 2.001. The dead load enters both, so they
	// differ only by the live load and the settlement.
	const CString szTotMax = cell(v.steel + v.constraint + v.turning + v.deck + v.post + v.liveMax + v.setMax);
	const CString szTotMin = cell(v.steel + v.constraint + v.turning + v.deck + v.post + v.liveMin + v.setMin);
	// The text is read back so that the decision matches what would be printed: 0.1004 prints as
	// 0.100 and the row is dropped, 0.1006 prints as 0.101 and it stays. The size counts, not the
	// sign, so a total of -50 is kept. The negated comparison also drops a total that reads back
	// as NaN.
	if (!(std::fabs(std::atof((LPCTSTR)szTotMax)) > kReactionRowLimit))
		return;
	CString szGirder, szShoe, szRow;
	szGirder.Format("G%d", (int)pJoint->m_nGirder + 1);
	szShoe.Format("%5d", (int)nShoe * 10);
	// The sign of nShoe picks the layout, so it has to agree with the header AddReactionTables has
	// already printed: -1 for a load case, 0 or more for the summary.
	const FrameTable& t = nShoe >= 0 ? (r.m_bTU ? kSummaryTu : kSummaryPlain) : (r.m_bTU ? kReactionTu : kReactionPlain);
	// szShoe is passed in either layout. The load-case formats have no placeholder for it, and
	// printf-style formatting ignores surplus arguments at the end.
	if (r.m_bTU)
		szRow.Format(t.row, (LPCTSTR)szGirder, (int)nJoint + 1, (LPCTSTR)cell(v.steel), (LPCTSTR)cell(v.constraint),
		             (LPCTSTR)cell(v.turning), (LPCTSTR)cell(v.deck), (LPCTSTR)cell(v.post), (LPCTSTR)cell(v.liveMax),
		             (LPCTSTR)cell(v.liveMin), (LPCTSTR)cell(v.setMax), (LPCTSTR)cell(v.setMin), (LPCTSTR)szTotMax,
		             (LPCTSTR)szTotMin, (LPCTSTR)szShoe);
	else
		szRow.Format(t.row, (LPCTSTR)szGirder, (int)nJoint + 1, (LPCTSTR)cell(v.steel), (LPCTSTR)cell(v.deck),
		             (LPCTSTR)cell(v.post), (LPCTSTR)cell(v.liveMax), (LPCTSTR)cell(v.liveMin), (LPCTSTR)cell(v.setMax),
		             (LPCTSTR)cell(v.setMin), (LPCTSTR)szTotMax, (LPCTSTR)szTotMin, (LPCTSTR)szShoe);
	arrLines.Add(szRow);
}

// The support joints of support position p, in index order.
template <class Fn>
void ForEachSupportJoint(const CFrameResults& r, long p, Fn fn)
{
	// The model must exist. All joints are scanned again for each support position, which keeps
	// the rows of one position in joint order across the girders.
	CFEMManage* pFEM = r.Model();
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJoint = pFEM->GetJoint((WORD)j);
		// Both conditions are needed: the joint must be restrained and also carry the support bit.
		if (!pJoint->IsRestraintJoint() || (pJoint->m_nKind & kSupportBit) == 0)
			continue;
		// The joint's support position is known only through its Bx, so a joint without one
		// appears in no table.
		CPlateBasicIndex* pBx = r.m_pCalcStd->GetBxByJoint(pJoint);
		if (pBx != nullptr && pBx->GetNumberJijum() == p)
			fn(j, pJoint);
	}
}

// One table per support position for a live-load case (nType != 0) or for
// the summary (nType == 0).
void AddReactionTables(CStringArray& arrLines, const CFrameResults& r, long nType, long nSide, long nLanes)
{
	// For the summary nSide and nLanes are not used; its caller passes 0 for both.
	const BOOL bSummary = nType == 0;
	const FrameTable& t = bSummary ? (r.m_bTU ? kSummaryTu : kSummaryPlain) : (r.m_bTU ? kReactionTu : kReactionPlain);
	// The upper bound is included because a girder line of n spans has n + 1 supports: three spans
	// give positions 0 to 3 and four tables.
	for (long p = 0; p <= r.m_pBridge->m_nQtyJigan; ++p)
	{
		CString sz;
		sz.Format("   < %s >\r\n", (LPCTSTR)r.m_pBridge->m_strJijumName[p]);
		arrLines.Add(sz);
		AddListingHeader(arrLines, t);
		ForEachSupportJoint(r, p, [&](long j, CJoint* pJoint) {
			ReactionRow v = DeadReactions(r, j);
			// Stays -1 for a load case, which leaves out the bearing column.
			long nShoe = -1;
			if (bSummary)
			{
				v.liveMax = r.Reaction(3, j, kLiveMax);
				v.liveMin = r.Reaction(3, j, kLiveMin);
				// A missing girder or bearing gives 0, not -1, so that the row keeps the summary
				// layout its header announced.
				CPlateGirderApp* pGir = r.m_pBridge->GetGirder(pJoint->m_nGirder);
				CShoe* pShoe = pGir ? pGir->GetShoe(p) : nullptr;
				nShoe = pShoe ? pShoe->GetForceShoe() : 0;
			}
			else
			{
				// Needed by the call but not read: NodeReactionOutput has already checked with
				// HasLiveCase that the case exists. The type's sign selects the extreme, so type 2
				// is asked as 2 for the maximum and -2 for the minimum.
				int bFound = FALSE;
				v.liveMax = r.m_fem.GetLiveLoadReaction(nType, nSide, nLanes, j, bFound);
				v.liveMin = r.m_fem.GetLiveLoadReaction(-nType, nSide, nLanes, j, bFound);
			}
			AddReactionRow(arrLines, r, j, v, nShoe);
		});
		// Added even if every row was dropped, so a table that was opened is also closed.
		arrLines.Add(t.bottom);
	}
}

BOOL HasLiveCase(const CFrameResults& r, long nType, long nSide, long nLanes)
{
	// Only the found flag matters here. Joint 0 serves as the probe and its reaction is thrown
	// away.
	int bFound = FALSE;
	r.m_fem.GetLiveLoadReaction(nType, nSide, nLanes, 0, bFound);
	return bFound;
}

// ---- deflections ----------------------------------------------------------------------

// The allowable deflection of a span of dSpan m, in m.
double AllowDeflection(double dSpan)
{
	return girder_deflection::Allowable(dSpan);
}
}  // namespace frame_listings
using namespace frame_listings;

void CPlateStressOut::ElementForceOutput(CStringArray& arrLines)
{
	const CFrameResults r(m_pStd);
	CFEMManage* pFEM = r.Model();
	if (pFEM == nullptr)
		return;
	const FrameTable& t = r.m_bTU ? kForceTu : kForcePlain;
	arrLines.Add("  << 부 재 력 >>\r\n");
	// One full table per component, in this order. The component index goes unchanged to
	// AddForceRow for both element ends.
	const struct
	{
		int nComp;
		const char* pszTitle;
	} comps[] = {{kFrameListingsCompMoment, " < BENDING MOMENT (kN.m) >"}, {kFrameListingsCompShear, " < SHEAR FORCE (kN) >"}, {kCompTorsion, " < TORSION MOMENT (kN.m) >"}};
	for (const auto& c : comps)
	{
		arrLines.Add(c.pszTitle);
		AddListingHeader(arrLines, t);
		for (long e = 0; e < pFEM->GetElementSize(); ++e)
		{
			CElement* pElem = pFEM->GetElement((WORD)e);
			// Elements without the main-girder bit, such as any cross members in the model, are
			// left out; the printed member numbers can therefore have gaps.
			if ((pElem->m_nFlag & kMainGirderBit) == 0)
				continue;
			AddForceRow(arrLines, r, pElem, c.nComp, kStationStart);
			AddForceRow(arrLines, r, pElem, c.nComp, kStationEnd);
		}
		arrLines.Add(t.bottom);
	}
}

void CPlateStressOut::NodeReactionOutput(CStringArray& arrLines)
{
	const CFrameResults r(m_pStd);
	if (r.Model() == nullptr || r.m_pBridge == nullptr)
		return;
	// One letter runs through the whole listing, and a heading takes the next one only when it is
	// printed. With the sidewalk and wind cases present in the second pass they are C and D and
	// the summary is E; without them the summary is C.
	char cLetter = 'A';
	CString sz;
	const long nGirders = r.m_pBridge->GetGirdersu();
	for (long nSide = 0; nSide < 2; ++nSide)
	{
		sz.Format(nSide == 0 ? "%c. 좌측 최대인 경우\r\n" : "%c. 우측 최대인 경우\r\n", cLetter++);
		arrLines.Add(sz);
		// The sidewalk and wind cases belong to the outer girder's pass.
		const long nLastType = nSide == nGirders - 1 ? 6 : 4;
		for (long nType = 1; nType <= nLastType; ++nType)
		{
			if (!HasLiveCase(r, nType, nSide, 0) && !HasLiveCase(r, nType, nSide, 1))
				continue;
			// Indexed by nType - 1. The last two texts hold a %c and go through Format with the
			// running letter; the first four carry fixed numbers and are copied as they are.
			static const char* const kTitles[] = {" 1) DB 하중\r\n", " 2) DL 하중\r\n", " 3) TANK 하중\r\n",
			                                      " 4) TANK TRAILER 하중\r\n", "%c. 보도 하중\r\n", "%c. 풍하중\r\n"};
			if (nType >= 5)
				sz.Format(kTitles[nType - 1], cLetter++);
			else
				sz = kTitles[nType - 1];
			arrLines.Add(sz);
			for (long nLanes = 0; nLanes <= kMaxLanes; ++nLanes)
			{
				if (!HasLiveCase(r, nType, nSide, nLanes))
					continue;
				// Only types 1 and 2 are listed lane by lane: index 0 gives "a." with 1 lane,
				// index 2 gives "c." with 3 lanes.
				if (nType <= 2)
				{
					sz.Format(" %c. %d차선 재하\r\n", (char)('a' + nLanes), (int)nLanes + 1);
					arrLines.Add(sz);
				}
				AddReactionTables(arrLines, r, nType, nSide, nLanes);
				// From type 3 on, the first lane index that has results stands for the whole case
				// and the rest are not printed.
				if (nType >= 3)
					break;
			}
		}
	}
	sz.Format("%c. 최대 반력 집계\r\n", cLetter++);
	arrLines.Add(sz);
	// Type 0 selects the summary: live-load extremes from analysis 3 and the bearing column.
	AddReactionTables(arrLines, r, 0, 0, 0);
}

void CPlateStressOut::NodeDisplaceOutput(CStringArray& arrLines)
{
	const CFrameResults r(m_pStd);
	if (r.Model() == nullptr || r.m_pBridge == nullptr)
		return;
	arrLines.Add("  << 처짐량집계 >>\r\n");
	// Deflections are formatted directly, without the Round step the forces and reactions take. At
	// three decimals of a metre the last digit is 1 mm.
	auto cell = [](double d) { return ListingCell("%8.3lf", d); };
	for (long g = 0; g < r.m_pBridge->GetGirdersu(); ++g)
	{
		CString sz;
		sz.Format(kDisplaceGirder, (int)g + 1);
		arrLines.Add(sz);
		AddListingHeader(arrLines, kDisplace);
		// An empty range to start with: if the call leaves it untouched the loop does not run and
		// the girder gets a table without rows.
		long nFirst = 0, nLast = -1;
		r.m_fem.GetJointRangeByGirder(g, nFirst, nLast);
		for (long j = nFirst; j <= nLast; ++j)
		{
			// A negative number means the joint lies in no span. It must be caught before it is
			// used as a subscript, and gives a length of 0; otherwise the stored mm become m,
			// 40000 to 40.0.
			const long nSpan = r.m_fem.GetJiganNoByJointID(j);
			const double dSpan = nSpan >= 0 ? r.m_pBridge->m_dLengthJigan[nSpan] / 1000.0 : 0.0;
			// The allowable is in m, the unit the frame models give displacements in.
			// A joint without a span length has no allowable: the cell says so
			// (eight columns, as the number's) and nothing passes against it.
			const bool bSpan = dSpan > 0.0;
			const double dAllow = AllowDeflection(dSpan);
			// The printed total minimum has no part in the verdict, which rests on dLive alone.
			const double dTotMin = r.Displace(0, j, kTotalDispMin);
			// The allowable bounds the live-load deflection (the dead load's is
			// taken out by the camber), as the deflection step judges it; the
			// deflection may reach the allowable.
			const double dLive = std::max(std::fabs(r.Displace(3, j, kLiveMax)), std::fabs(r.Displace(3, j, kLiveMin)));
			// Without a span the test stops at bSpan, so the row reads N.G. and AllowDeflection's
			// result for length 0 is never compared.
			const char* pszVerdict = bSpan && girder_deflection::Passes(dLive, dAllow) ? "O.K." : "N.G.";
			const CString szAllow = bSpan ? cell(dAllow) : CString(kNoSpanCell);
			CString szRow;
			// The deck cell picks its analysis joint by joint, so one table can mix rows from the
			// turnover stages with rows from analysis 0.
			szRow.Format(kDisplace.row, (LPCTSTR)r.SupportName(j), (int)j + 1, (LPCTSTR)cell(r.Displace(0, j, kKindSteel)),
			             (LPCTSTR)cell(r.Displace(r.DeckAnalysisOfJoint(j), j, kKindDeck)), (LPCTSTR)cell(r.Displace(2, j, kPostDead)),
			             (LPCTSTR)cell(r.Displace(3, j, kLiveMax)), (LPCTSTR)cell(r.Displace(3, j, kLiveMin)),
			             (LPCTSTR)cell(r.Displace(4, j, kSettleMax)), (LPCTSTR)cell(r.Displace(4, j, kSettleMin)),
			             (LPCTSTR)cell(r.Displace(0, j, kTotalDispMax)), (LPCTSTR)cell(dTotMin), (LPCTSTR)szAllow,
			             pszVerdict);
			arrLines.Add(szRow);
		}
		arrLines.Add(kDisplace.bottom);
	}
}

void CPlateStressOut::NodeCamberOutput(CStringArray& arrLines)
{
	const CFrameResults r(m_pStd);
	CFEMManage* pFEM = r.Model();
	if (pFEM == nullptr || r.m_pBridge == nullptr)
		return;
	arrLines.Add("  << 솟 음 (CAMBER) >>\r\n");
	const FrameTable& t = r.m_bTU ? kCamberTu : kCamberPlain;
	// The camber unit: 1 mm (values as stored), 0 cm.
	const double dScale = detail_fields::GetCamberUnit(*r.m_pBridge) == 0 ? 0.1 : 1.0;
	const long nBridgeType = r.m_pBridge->GetBridgeType();
	auto cell = [dScale](double d) { return ListingCell("%8.3lf", d * dScale); };
	// No 0-based girder index equals -1, so the first joint to be listed opens a table.
	long nPrevGirder = -1;
	BOOL bOpen = FALSE;
	for (long j = 0; j < pFEM->GetJointSize(); ++j)
	{
		CJoint* pJoint = pFEM->GetJoint((WORD)j);
		const long g = pJoint->m_nGirder;
		// The range is inclusive. Its last joint marks where the girder's table ends, and it is
		// fetched before the support test because a support joint may be that last one.
		long nFirst = 0, nLast = -1;
		r.m_fem.GetJointRangeByGirder(g, nFirst, nLast);
		// Support joints get no row, so only the joints between supports are listed.
		if ((pJoint->m_nKind & kSupportBit) != 0)
		{
			// A girder ending on a support joint still closes its table.
			if (j == nLast && bOpen)
			{
				arrLines.Add(t.bottom);
				bOpen = FALSE;
			}
			continue;
		}
		// Tables are opened by the first listed joint of a girder, which relies on the joints of
		// one girder following each other in index order.
		if (g != nPrevGirder)
		{
			// Closes a table that did not reach its girder's last joint before the next one
			// starts.
			if (bOpen)
				arrLines.Add(t.bottom);
			CString sz;
			sz.Format(" < Girder %d >", (int)g + 1);
			arrLines.Add(sz);
			AddListingHeader(arrLines, t);
			nPrevGirder = g;
			bOpen = TRUE;
		}
		CPlateGirderApp* pGir = r.m_pBridge->GetGirder(g);
		// The joint's station is turned into a camber node of its girder, and the node into the
		// camber record. If the girder or the record is missing the row is still printed, with
		// zeros.
		CCamber* pCamber = pGir ? pGir->GetCamberByNode(pGir->GetCamberNodeByStation(pJoint->GetStation())) : nullptr;
		// Slots 0 and 1 are the vertical-curve and superelevation corrections and the load parts
		// start at slot 2. Slot 4 is the turning stage on a TU bridge but the dead load after
		// composite action on a plain one.
		double c[7] = {0, 0, 0, 0, 0, 0, 0};
		for (long k = 0; k < 7 && pCamber != nullptr; ++k)
			c[k] = pCamber->GetCamberByType(nBridgeType, k);
		CString szJoint, szRow;
		szJoint.Format("%5d", (int)j + 1);
		const CString szName = r.SupportName(j);
		// The camber column adds the load parts only, five on a TU bridge and three on a plain
		// one. The corrections are shown beside it but not added: a plain row with parts 20, 30
		// and 10 and corrections 5 and 3 totals 60.
		if (r.m_bTU)
			szRow.Format(t.row, (LPCTSTR)szJoint, (LPCTSTR)cell(c[2]), (LPCTSTR)cell(c[3]), (LPCTSTR)cell(c[4]),
			             (LPCTSTR)cell(c[5]), (LPCTSTR)cell(c[6]), (LPCTSTR)cell(c[0]), (LPCTSTR)cell(c[1]),
			             (LPCTSTR)cell(c[2] + c[3] + c[4] + c[5] + c[6]), (LPCTSTR)szName);
		else
			szRow.Format(t.row, (LPCTSTR)szJoint, (LPCTSTR)cell(c[2]), (LPCTSTR)cell(c[3]), (LPCTSTR)cell(c[4]),
			             (LPCTSTR)cell(c[0]), (LPCTSTR)cell(c[1]), (LPCTSTR)cell(c[2] + c[3] + c[4]), (LPCTSTR)szName);
		arrLines.Add(szRow);
		// bOpen is cleared along with the bottom line, so the next girder does not close this
		// table a second time.
		if (j == nLast)
		{
			arrLines.Add(t.bottom);
			bOpen = FALSE;
		}
	}
}
