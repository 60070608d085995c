/*
 * Shows the lengths along the bridge in one grid row and the two end expansion joints in a second
 * grid. The bridge, the joint design object and the global options hold the values: SetDataInit
 * copies them to the controls and SetDataSave copies the controls back. Code that changes a joint
 * record must therefore refill the grid before the next save, or the old cells overwrite the
 * record. An edit in the length row passes through OnCellChangedData, which reworks the last span
 * and refuses bad lengths. MakeExpansionJoints builds the joints in the order start, end, and the
 * other methods rely on that order.
 */
#include "Entravo/bridge/SpanLayoutDlg.h"

#include "Entravo/calc/CalcDesignCondition.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "Entravo/framework/StepText.h"
#include "VelmoData/bridge/DararIzidurApp.h"
#include "VelmoData/bridge/PlateBasicIndex.h"
#include "VelmoData/girder/PlateGirderApp.h"
#include "Entravo/bridge/ExpJointJewonDlg.h"
#include "Entravo/bridge/ShoeFixPointDlg.h"
#include "VelmoCalc/analysis/ExpansionJointFollow.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "VelmoData/bridge/CalcData.h"
#include "VelmoData/bridge/DataManage.h"
#include "VelmoData/bridge/ExpansionLength.h"
#include "VelmoData/bridge/GlobarOption.h"
#include "VelmoData/bridge/Shoe.h"

#include <QzBaseDesign/DesignExpansionJoint.h>
#include <QzBaseDesign/ExpansionJointDlg.h>

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Gdi.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cstdlib>

namespace SpanLayoutParts
{
enum : UINT
{
	IDC_EDIT_C1 = 13981,
	IDC_EDIT_C2 = 13982,
	IDC_STATIC_C1 = 13983,
	IDC_STATIC_C2 = 13984,
	IDC_GRID_JOINT = 13773,
	IDC_BUTTON_FIXPOINT = 14199,
	IDC_BUTTON_JOINT_JEWON = 14283,
	IDC_BUTTON_JOINT_CHECK = 13868,
	IDC_BUTTON_JOINT_DEFAULT = 14232,
	IDC_BUTTON_AUTO_GAP = 14313,
	IDC_PICTURE = 13286,
	IDC_STATIC_LEGEND = 13285
};
// The picture that explains the letters J, S, G and L.
constexpr UINT kSpanPicture = 12211;
// A new joint: model, gaps and allowable movement (mm); block-out size.
const char* const kJointModel = "UCF-150S";
constexpr double kJointGapMax = 180.0;
// The lower gap limit. The joint grid shows both limits and their mean, which for a new joint is
// (30 + 180) / 2 = 105.
constexpr double kJointGapMin = 30.0;
constexpr double kJointMoveAllow = 150.0;
constexpr double kBlockOutWidth = 300.0;
constexpr double kBlockOutHeight = 150.0;
// Column of the first span; the spans are followed by G2, S2, J2.
constexpr int kColSpan1 = 4;
constexpr COLORREF kSpanLayoutReadOnlyBk = RGB(255, 242, 200);
// A new bridge's end lengths (mm).
constexpr double kJointGap = 100.0;
constexpr double kGirderToShoe = 500.0;
constexpr double kSlabToGirder = 50.0;
constexpr double kSlabToGirderTU = 150.0;
constexpr double kBindConcProjectionTU = 100.0;
}
using namespace SpanLayoutParts;

// Edit notifications are mapped here for the length grid alone. The joint grid has no entry, so
// its cells are read whenever SetDataSave next runs.
BEGIN_MESSAGE_MAP(CSpanLayoutDlg, CGeneralBaseDlg)
ON_NOTIFY(GVN_CELL_CHANGED_DATA, IDC_GRID, &CSpanLayoutDlg::OnCellChangedData)
ON_FLATEDIT_ENTERED(IDC_EDIT_C1, &CSpanLayoutDlg::OnEditEntered)
ON_FLATEDIT_ENTERED(IDC_EDIT_C2, &CSpanLayoutDlg::OnEditEntered)
ON_MESSAGE(CSpanLayoutDlg::WM_MAKE_EXPANSION_JOINTS, &CSpanLayoutDlg::OnMakeExpansionJoints)
ON_BN_CLICKED(IDC_BUTTON_FIXPOINT, &CSpanLayoutDlg::OnButtonFixPoint)
ON_BN_CLICKED(IDC_BUTTON_JOINT_DEFAULT, &CSpanLayoutDlg::OnButtonJointDefault)
ON_BN_CLICKED(IDC_BUTTON_JOINT_JEWON, &CSpanLayoutDlg::OnButtonJointJewon)
ON_BN_CLICKED(IDC_BUTTON_JOINT_CHECK, &CSpanLayoutDlg::OnButtonJointCheck)
END_MESSAGE_MAP()

CSpanLayoutDlg::CSpanLayoutDlg(CWnd* pParent) : CGeneralBaseDlg(IDD, pParent)
{
	AfxRegisterStepTemplate(IDD, "지간 구성", 485, 170,
	                        {
	                            {IDC_STATIC_LEGEND, "LTEXT", "J : 유간    S : 슬래브 ~ 거더    G : 거더 ~ 슈", 7, 7, 300, 10, 0},
	                            {IDC_PICTURE, "LTEXT", "", 358, 56, 120, 20, 0},
	                            {IDC_GRID, "MFCGridCtrl", "", 7, 20, 471, 34, WS_TABSTOP},
	                            {IDC_STATIC_C1, "LTEXT", "[구속콘크리트 돌출길이] :  시점(C1)", 7, 62, 130, 10, 0},
	                            {IDC_EDIT_C1, "EDITTEXT", "", 140, 60, 50, 12, WS_TABSTOP},
	                            {IDC_STATIC_C2, "LTEXT", "종점(C2)", 200, 62, 35, 10, 0},
	                            {IDC_EDIT_C2, "EDITTEXT", "", 238, 60, 50, 12, WS_TABSTOP},
	                            {IDC_GRID_JOINT, "MFCGridCtrl", "", 7, 78, 471, 66, WS_TABSTOP},
	                            {IDC_BUTTON_FIXPOINT, "PUSHBUTTON", "교량받침 고정점 선택", 7, 150, 85, 14, WS_TABSTOP},
	                            {IDC_BUTTON_JOINT_JEWON, "PUSHBUTTON", "신축이음제원", 95, 150, 60, 14, WS_TABSTOP},
	                            {IDC_BUTTON_JOINT_CHECK, "PUSHBUTTON", "신축이음 검토", 158, 150, 60, 14, WS_TABSTOP},
	                            {IDC_BUTTON_JOINT_DEFAULT, "PUSHBUTTON", "신축이음 기본값", 221, 150, 65, 14, WS_TABSTOP},
	                            {IDC_BUTTON_AUTO_GAP, "PUSHBUTTON", "유간 자동계산", 289, 150, 60, 14, WS_DISABLED},
	                        });
}

void CSpanLayoutDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_GridControl(pDX, IDC_GRID, m_Grid);
	DDX_GridControl(pDX, IDC_GRID_JOINT, m_GridJoint);
	DDX_Control(pDX, IDC_EDIT_C1, m_editC1);
	DDX_Control(pDX, IDC_EDIT_C2, m_editC2);
	// C1 and C2 are exchanged as text, so a blank or half-typed value does not make the exchange
	// fail. SetDataSave turns the text into a number, and text without one counts as 0.
	DDX_Text(pDX, IDC_EDIT_C1, m_strC1);
	DDX_Text(pDX, IDC_EDIT_C2, m_strC2);
}

BOOL CSpanLayoutDlg::OnInitDialog()
{
	CGeneralBaseDlg::OnInitDialog();
	GetDlgItem(IDC_BUTTON_AUTO_GAP)->ShowWindow(SW_HIDE);
	// The picture control is registered as a text label, which is why it can be cast to QLabel and
	// given a pixmap. The picture is scaled once, to the size the label has at this moment.
	if (auto* pLabel = qobject_cast<QLabel*>(GetDlgItem(IDC_PICTURE)->GetSafeHwnd()))
	{
		const QImage img = AfxLoadResourceImage(kSpanPicture);
		pLabel->setPixmap(QPixmap::fromImage(img).scaled(pLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
	}
	SetResize(IDC_STATIC_LEGEND, SZ_TOP_LEFT, SZ_TOP_RIGHT);
	SetResize(IDC_PICTURE, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
	SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_TOP_RIGHT);
	SetResize(IDC_GRID_JOINT, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
	for (UINT nID : {IDC_BUTTON_FIXPOINT, IDC_BUTTON_JOINT_JEWON, IDC_BUTTON_JOINT_CHECK, IDC_BUTTON_JOINT_DEFAULT})
		SetResize((int)nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
	return TRUE;
}

// Writes the default lengths straight to the bridge and touches no control, so the grids show them
// only after SetDataInit.
void CSpanLayoutDlg::SetDataDefault()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	const bool bTU = pBridge->IsTUGir();
	double* d = pBridge->m_dDisEnd;
	// The six end lengths are stored in the order of the grid row: J1, S1, G1, then G2, S2, J2.
	// Indices 0 and 5 are therefore the joint gaps, 1 and 4 slab to girder, 2 and 3 girder to
	// bearing.
	d[0] = d[5] = kJointGap;
	d[2] = d[3] = kGirderToShoe;
	d[1] = d[4] = bTU ? kSlabToGirderTU : kSlabToGirder;
	pBridge->m_dLengthBindConcStt = pBridge->m_dLengthBindConcEnd = bTU ? kBindConcProjectionTU : 0.0;
	const long n = pBridge->m_nQtyJigan;
	// The range test keeps the loop inside the span array and the division away from zero. The
	// spans share what the four end lengths inside the slab leave: a slab of 100000 with two spans
	// and ends of 50 and 500 gives (100000 - 1100) / 2 = 49450 each.
	if (n >= 1 && n <= CDararIzidur::kMaxJigan)
		for (long i = 0; i < n; ++i)
			pBridge->m_dLengthJigan[i] = (pBridge->m_dLengthSlab - d[1] - d[4] - d[2] - d[3]) / n;
	if (!m_bUsedFlag)
		MakeExpansionJoints();
	SetModifyInputData(FALSE);
}

// Rebuilds both grids from the model, so cell values that have not been saved are lost. It does
// nothing until the grid has a window.
void CSpanLayoutDlg::SetDataInit()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	CGridCtrl& g = m_Grid;
	// One label column, three lengths at each end and n spans make n + 7 columns. With three
	// spans, columns 1 to 3 hold J1, S1, G1, columns 4 to 6 the spans and columns 7 to 9 G2, S2,
	// J2. CheckGrid, RecomputeLastSpan and SetDataSave work with the same positions.
	ResetInputGrid(g, 2, (int)n + 7);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(50);
	g.SetColumnWidth(0, 65);
	const double* d = pBridge->m_dDisEnd;
	g.SetTextMatrix(0, 0, "구 분");
	g.SetTextMatrix(1, 0, "길이(㎜)");
	const char* const kHeads[] = {"J1", "S1", "G1"};
	const char* const kTails[] = {"G2", "S2", "J2"};
	for (int i = 0; i < 3; ++i)
	{
		g.SetTextMatrix(0, 1 + i, kHeads[i]);
		g.SetTextMatrix(1, 1 + i, StepNumber("%g", d[i]));
		g.SetTextMatrix(0, (int)n + 4 + i, kTails[i]);
		g.SetTextMatrix(1, (int)n + 4 + i, StepNumber("%g", d[3 + i]));
	}
	for (long i = 0; i < n; ++i)
	{
		CString s;
		s.Format("L%ld", i + 1);
		g.SetTextMatrix(0, kColSpan1 + (int)i, s);
		g.SetTextMatrix(1, kColSpan1 + (int)i, StepNumber("%g", pBridge->m_dLengthJigan[i]));
	}
	// The last span follows the slab length.
	g.SetItemState(1, kColSpan1 + (int)n - 1, GVIS_READONLY);
	// The colour marks the cell as worked out rather than entered; RecomputeLastSpan fills it.
	g.SetItemBkColour(1, kColSpan1 + (int)n - 1, kSpanLayoutReadOnlyBk);
	const BOOL bTU = pBridge->IsTUGir();
	// The edits are only hidden for other girders. They still take part in the data exchange, so
	// SetDataSave reads the projections back from them in either case.
	for (UINT nID : {IDC_EDIT_C1, IDC_EDIT_C2, IDC_STATIC_C1, IDC_STATIC_C2})
		GetDlgItem(nID)->ShowWindow(bTU ? SW_SHOW : SW_HIDE);
	LayoutJointGrid();
	CDesignExpansionJoint* pJoint = m_pStd->GetCalcStd() ? m_pStd->GetCalcStd()->GetDesignExpansionJoint() : nullptr;
	CGlobarOption* pOpt = OwnGlobalOption();
	// The check shown is the one of the bridge as it stands now: the skew
	// and the girder layout may have changed since the joints were made.
	if (pJoint != nullptr)
		expansion_joints::FollowBridge(*pJoint, m_pStd->GetDataManage());
	// Grid rows 0 and 1 are headings, so joint record i stands in row 2 + i, with the start joint
	// first. Fewer than two records leave the rows blank.
	if (pJoint != nullptr && pJoint->GetSize() >= 2)
		for (int i = 0; i < 2; ++i)
		{
			const CExpansionJointData* p = pJoint->GetExpansionJointData(i);
			const int r = 2 + i;
			m_GridJoint.SetTextMatrix(r, 0, pBridge->m_strJijumName[i == 0 ? 0 : n]);
			m_GridJoint.SetTextMatrix(r, 1, StepNumber("%.0f", p->m_dMoveAllow));
			// The block-out size is not part of the joint record. It lives in the global options,
			// separately for the start and the end.
			m_GridJoint.SetTextMatrix(r, 2, StepNumber("%.0f", i == 0 ? pOpt->GetSttExpansionJointWidth() : pOpt->GetEndExpansionJointWidth()));
			m_GridJoint.SetTextMatrix(r, 3, StepNumber("%.0f", i == 0 ? pOpt->GetSttExpansionJointHeight() : pOpt->GetEndExpansionJointHeight()));
			m_GridJoint.SetTextMatrix(r, 4, StepNumber("%.0f", p->m_dJointGapMin));
			// The middle gap is derived from the two limits for display; SetDataSave takes only
			// the limits back.
			m_GridJoint.SetTextMatrix(r, 5, StepNumber("%.0f", (p->m_dJointGapMin + p->m_dJointGapMax) / 2));
			m_GridJoint.SetTextMatrix(r, 6, StepNumber("%.0f", p->m_dJointGapMax));
			m_GridJoint.SetTextMatrix(r, 7, p->m_strModel);
			m_GridJoint.SetTextMatrix(r, 8, pJoint->GetCheckSuccess(i));
		}
	m_strC1 = StepNumber("%g", pBridge->m_dLengthBindConcStt);
	m_strC2 = StepNumber("%g", pBridge->m_dLengthBindConcEnd);
	g.SetRedraw(TRUE, TRUE);
	UpdateData(FALSE);
}

// Puts each refused cell back to the model's value and reports them all with a single message. The
// last span is not tested here, because it is derived; OnCellChangedData tests it after working it
// out again.
BOOL CSpanLayoutDlg::CheckGrid()
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	BOOL bOk = TRUE;
	// End lengths J, S, G: 0 or more.
	for (int c : {1, 2, 3, (int)n + 4, (int)n + 5, (int)n + 6})
		if (m_Grid.GetTextMatrixDouble(1, c) < 0)
		{
			// Turns the column back into the index of the end length. With three spans, column 3
			// gives 2 (G1) and column 7 gives 7 - 3 - 1 = 3 (G2).
			const int k = c <= 3 ? c - 1 : c - (int)n - 1;
			m_Grid.SetTextMatrix(1, c, StepNumber("%g", pBridge->m_dDisEnd[k]));
			bOk = FALSE;
		}
	for (long i = 0; i + 1 < n; ++i)
		if (m_Grid.GetTextMatrixDouble(1, kColSpan1 + (int)i) <= 0)
		{
			m_Grid.SetTextMatrix(1, kColSpan1 + (int)i, StepNumber("%g", pBridge->m_dLengthJigan[i]));
			bOk = FALSE;
		}
	if (!bOk)
		MessageBox("지간과 단부 길이는 '0' 보다 작을 수 없습니다.\n다시 확인해 주십시오.", nullptr, MB_OK | MB_ICONSTOP);
	return bOk;
}

// Gives the last span whatever the slab length leaves after the other lengths, so that the row
// keeps adding up to the slab.
void CSpanLayoutDlg::RecomputeLastSpan()
{
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	double dSum = 0;
	// Columns 2 to n + 5 run from S1 to S2 and leave out J1 and J2, which lie outside the slab.
	// The last span itself is skipped, and a negative entry counts as 0 until CheckGrid has reset
	// it.
	for (int c = 2; c <= (int)n + 5; ++c)
		if (c != kColSpan1 + (int)n - 1)
			dSum += std::max(0.0, m_Grid.GetTextMatrixDouble(1, c));
	// Rounded to whole millimetres. With a slab of 100000, ends of 50 and 500 and a first span of
	// 50000, the second becomes 100000 - 1100 - 50000 = 48900.
	m_Grid.SetTextMatrix(1, kColSpan1 + (int)n - 1, StepNumber("%.0lf", pBridge->m_dLengthSlab - dSum));
}

void CSpanLayoutDlg::SetDataSave()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr || m_Grid.GetSafeHwnd() == nullptr)
		return;
	UpdateData(TRUE);
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	// If the span count has changed since the grid was built, the columns no longer match the
	// spans. Saving then would put lengths into the wrong fields, so nothing is written until
	// SetDataInit has rebuilt the row.
	if (m_Grid.GetColumnCount() != (int)n + 7)
		return;
	double* d = pBridge->m_dDisEnd;
	for (int i = 0; i < 3; ++i)
	{
		d[i] = m_Grid.GetTextMatrixDouble(1, 1 + i);
		d[3 + i] = m_Grid.GetTextMatrixDouble(1, (int)n + 4 + i);
	}
	for (long i = 0; i < n; ++i)
		pBridge->m_dLengthJigan[i] = m_Grid.GetTextMatrixDouble(1, kColSpan1 + (int)i);
	// The supports this layout gives the bridge: abutments at the ends the
	// bridge start step left as abutments, piers elsewhere.
	pBridge->SetPierInfoAbutByJijum();
	// The length text is made from the bridge, so this has to come after the spans and end lengths
	// have been stored.
	if (CCalcData* pCalc = m_pStd->GetDataManage() ? m_pStd->GetDataManage()->GetCalcData() : nullptr)
		pCalc->SetBridgeLengthText(DesignConditionTexts::MakeLengthText(pBridge));
	pBridge->m_dLengthBindConcStt = std::atof(m_strC1);
	pBridge->m_dLengthBindConcEnd = std::atof(m_strC2);
	CDesignExpansionJoint* pJoint = m_pStd->GetCalcStd() ? m_pStd->GetCalcStd()->GetDesignExpansionJoint() : nullptr;
	CGlobarOption* pOpt = OwnGlobalOption();
	// The four rows show that LayoutJointGrid has run. Without that test, a grid not yet laid out
	// would overwrite the joint records and block-out sizes.
	if (pJoint != nullptr && pJoint->GetSize() >= 2 && m_GridJoint.GetRowCount() == 4)
	{
		pOpt->SetSttExpansionJointWidth(m_GridJoint.GetTextMatrixDouble(2, 2));
		pOpt->SetSttExpansionJointHeight(m_GridJoint.GetTextMatrixDouble(2, 3));
		pOpt->SetEndExpansionJointWidth(m_GridJoint.GetTextMatrixDouble(3, 2));
		pOpt->SetEndExpansionJointHeight(m_GridJoint.GetTextMatrixDouble(3, 3));
		for (int i = 0; i < 2; ++i)
		{
			CExpansionJointData* p = pJoint->GetExpansionJointData(i);
			const int r = 2 + i;
			p->m_bAbut = pBridge->IsAbutOnJiJum(i == 0 ? 0 : n);
			p->m_dMoveAllow = m_GridJoint.GetTextMatrixDouble(r, 1);
			p->m_dJointGapMin = m_GridJoint.GetTextMatrixDouble(r, 4);
			p->m_dJointGapMax = m_GridJoint.GetTextMatrixDouble(r, 6);
			p->m_strModel = m_GridJoint.GetTextMatrix(r, 7);
			// The record's gap repeats J1 or J2 from the length row, not a cell of the joint grid.
			p->m_dGap = i == 0 ? d[0] : d[5];
		}
	}
	// The spans and end lengths just saved move the joints.
	if (pJoint != nullptr)
		expansion_joints::FollowBridge(*pJoint, m_pStd->GetDataManage());
	m_pStd->SetModifiedFlag();
}

void CSpanLayoutDlg::LayoutJointGrid()
{
	CGridCtrl& g = m_GridJoint;
	ResetInputGrid(g, 4, 9, 2, 1);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(70);
	g.SetColumnWidth(1, 100);
	// These columns have a single title, merged over both heading rows. The titles of the columns
	// between them come from the joint data dialog, so both grids share the same wording.
	const struct
	{
		int c;
		const char* text;
	} kOverTwoRows[] = {{0, "구분"}, {1, "최대허용신축량"}, {7, "모델명"}, {8, "검토"}};
	for (const auto& h : kOverTwoRows)
	{
		g.SetTextMatrix(0, h.c, h.text);
		g.SetMergeRow(0, 1, h.c);
	}
	CExpJointJewonDlg::SetJointColumnTitles(g);
}

// Discards both joint records and builds them again with the default model, gaps and movement.
// Values entered for a joint survive only if the caller then saves the joint grid over the new
// records.
void CSpanLayoutDlg::MakeExpansionJoints()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	CDesignExpansionJoint* pJoint = m_pStd && m_pStd->GetCalcStd() ? m_pStd->GetCalcStd()->GetDesignExpansionJoint() : nullptr;
	if (pBridge == nullptr || pJoint == nullptr)
		return;
	// Without this, a second call would add two more records, while the other methods expect the
	// start joint at index 0 and the end joint at index 1.
	pJoint->RemoveAll();
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	// The fixed bearing to the girder end at each joint, measured on the
	// bridge as it stands; the checks that design the joints measure it again.
	const double dBefore = expansion_length::JointLength(pBridge, true);
	const double dAfter = expansion_length::JointLength(pBridge, false);
	for (int i = 0; i < 2; ++i)
	{
		// Support 0 is the start of the bridge and support n its end; a bridge of three spans has
		// supports 0 to 3.
		const long j = i == 0 ? 0 : n;
		const bool bPier = (i == 0 ? pBridge->m_nTypeAbutOrPierAtStt : pBridge->m_nTypeAbutOrPierAtEnd) != 0;
		CExpansionJointData d;
		d.m_strName = pBridge->m_strJijumName[j];
		d.m_bAbut = pBridge->IsAbutOnJiJum(j);
		d.m_nZero = 0;
		// The side code is 2 for a pier, otherwise 1 at the start and 0 at the end. It decides
		// below which side flags are set.
		d.m_nSide = bPier ? 2 : (i == 0 ? 1 : 0);
		d.m_strModel = kJointModel;
		d.m_dGap = i == 0 ? pBridge->m_dDisEnd[0] : pBridge->m_dDisEnd[5];
		d.m_dJointGapMax = kJointGapMax;
		d.m_dJointGapMin = kJointGapMin;
		d.m_dMoveAllow = kJointMoveAllow;
		const double dLength = i == 0 ? dBefore : dAfter;
		// The height is that of the first girder at this support; a bridge without girders gets 0.
		const double dHeight = pBridge->GetGirdersu() > 0 ? pBridge->GetGirder(0)->GetHeightGirderByJijum(j, 1) : 0.0;
		// The end joint's values go to the first side, the start joint's to
		// the second; a pier end sets both side flags.
		const bool bFirst = i == 1;
		if (d.m_nSide == 2)
			d.m_bSide1 = d.m_bSide2 = 1;
		else if (d.m_nSide == 0)
			d.m_bSide1 = 1;
		else
			d.m_bSide2 = 1;
		if (bFirst)
		{
			d.m_dLength1 = dLength;
			d.m_dGirderHeight1 = dHeight;
			d.m_dExtra1 = 0;
		}
		else
		{
			d.m_dLength2 = dLength;
			d.m_dGirderHeight2 = dHeight;
			d.m_dExtra2 = 0;
		}
		pJoint->InsertBridge(d);
	}
}

BOOL CSpanLayoutDlg::AskFixPoint()
{
	if (MessageBox("고정단이 없습니다.\n\n교량받침 고정점을 선택 하시겠습니까 ?", "교량받침 고정점 선택 여부",
	               MB_YESNO | MB_ICONQUESTION) != IDYES)
		return FALSE;
	OnButtonFixPoint();
	return TRUE;
}

// Moves on only when a fixed bearing exists. Choosing one through the question does not move on by
// itself; the next press tests again.
void CSpanLayoutDlg::OnButtonNext()
{
	if (CShoeFixPointDlg::HasFixedShoe(m_pStd ? m_pStd->GetBridge() : nullptr))
		CGeneralBaseDlg::OnButtonNext();
	else
		AskFixPoint();
}

void CSpanLayoutDlg::OnButtonFixPoint()
{
	CShoeFixPointDlg dlg(m_pStd, this);
	if (dlg.DoModal() == IDOK)
		MakeExpansionJoints();
	// The joint grid has not been refilled since the records were rebuilt. Saving it therefore
	// puts the entered models, gaps and movements back over the defaults that MakeExpansionJoints
	// has just set.
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

void CSpanLayoutDlg::OnButtonJointJewon()
{
	// The two heading rows are taken off, so rows 2 and 3 give joints 0 and 1. A focus on a
	// heading, or none, gives a negative index and ends in the message below.
	const int i = m_GridJoint.GetFocusCell().row - 2;
	CDesignExpansionJoint* pJoint = m_pStd && m_pStd->GetCalcStd() ? m_pStd->GetCalcStd()->GetDesignExpansionJoint() : nullptr;
	if (i < 0 || pJoint == nullptr || pJoint->GetExpansionJointData(i) == nullptr)
	{
		MessageBox("선택된 항목이 없습니다.");
		return;
	}
	CExpansionJointData* p = pJoint->GetExpansionJointData(i);
	CExpJointJewonDlg dlg(this);
	dlg.m_strModel = p->m_strModel;
	dlg.m_strCaption = "신축이음 제원(" + m_GridJoint.GetTextMatrix(i + 2, 0) + ")";
	if (dlg.DoModal() != IDOK)
		return;
	CGlobarOption* pOpt = OwnGlobalOption();
	if (i == 0)
	{
		pOpt->SetSttExpansionJointWidth(dlg.m_dBlockOutWidth);
		pOpt->SetSttExpansionJointHeight(dlg.m_dBlockOutHeight);
	}
	else
	{
		pOpt->SetEndExpansionJointWidth(dlg.m_dBlockOutWidth);
		pOpt->SetEndExpansionJointHeight(dlg.m_dBlockOutHeight);
	}
	p->m_strModel = dlg.m_strModel;
	p->m_dMoveAllow = dlg.m_dMoveAllow;
	p->m_dJointGapMin = dlg.m_dGapMin;
	p->m_dJointGapMax = dlg.m_dGapMax;
	// The grid is refilled, not saved: its cells still hold the old joint data, and SetDataSave
	// would write them over the record just changed.
	SetDataInit();
}

void CSpanLayoutDlg::OnButtonJointCheck()
{
	if (!CShoeFixPointDlg::HasFixedShoe(m_pStd ? m_pStd->GetBridge() : nullptr))
	{
		AskFixPoint();
		return;
	}
	// Saved first, so that the check works on the values the grids show.
	SetDataSave();
	CDesignExpansionJoint* pJoint = m_pStd->GetCalcStd() ? m_pStd->GetCalcStd()->GetDesignExpansionJoint() : nullptr;
	CExpansionJointDlg dlg(this);
	dlg.SetExpansionJoint(pJoint, -1);
	dlg.DoModal();
}

void CSpanLayoutDlg::OnButtonJointDefault()
{
	CGlobarOption* pOpt = OwnGlobalOption();
	pOpt->SetSttExpansionJointWidth(kBlockOutWidth);
	pOpt->SetSttExpansionJointHeight(kBlockOutHeight);
	pOpt->SetEndExpansionJointWidth(kBlockOutWidth);
	pOpt->SetEndExpansionJointHeight(kBlockOutHeight);
	MakeExpansionJoints();
	// The order matters. SetDataInit brings the new default records into the grid, and only then
	// may SetDataSave read it; the other way round, the old cells would replace the defaults.
	SetDataInit();
	SetDataSave();
}

// Hands each girder two points, its start and its end, each with station, angle and a flag that
// tells which end it is.
void CSpanLayoutDlg::SetDataBx()
{
	CDararIzidurApp* pBridge = m_pStd ? m_pStd->GetBridge() : nullptr;
	if (pBridge == nullptr)
		return;
	// The loop starts at -1, one before the first girder index, and skips an index for which
	// GetGirder returns null.
	for (long nG = -1; nG < pBridge->GetGirdersu(); ++nG)
	{
		CPlateGirderApp* pGir = pBridge->GetGirder(nG);
		if (pGir == nullptr)
			continue;
		CPlateBasicIndex stt, end;
		stt.SetStation(pGir->GetSSS(OFF_STT_GIRDER));
		stt.SetAngle(pGir->GetAAA(OFF_STT_GIRDER));
		stt.AddFlag(BX_STT_GIRDER);
		end.SetStation(pGir->GetSSS(OFF_END_GIRDER));
		end.SetAngle(pGir->GetAAA(OFF_END_GIRDER));
		end.AddFlag(BX_END_GIRDER);
		CPtrList list;
		// The list holds the addresses of two local objects, so its entries are valid only until
		// the end of this loop pass.
		list.AddTail(&stt);
		list.AddTail(&end);
		pGir->PressBxList(list, 0);
	}
}

void CSpanLayoutDlg::OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result)
{
	if (m_pStd == nullptr || m_pStd->GetBridge() == nullptr)
		return;
	// The last span is worked out before the check, so that an edit that
	// leaves it at 0 or below is refused too.
	RecomputeLastSpan();
	CDararIzidurApp* pBridge = m_pStd->GetBridge();
	const long n = std::clamp(pBridge->m_nQtyJigan, 1L, CDararIzidur::kMaxJigan);
	BOOL bOk = CheckGrid();
	// CheckGrid may have reset cells, which changes the sum, so the last span is worked out once
	// more before it is tested.
	RecomputeLastSpan();
	if (m_Grid.GetTextMatrixDouble(1, kColSpan1 + (int)n - 1) <= 0)
	{
		// When CheckGrid has refused something, the message has already been shown, and a second
		// one is left out.
		if (bOk)
			MessageBox("지간과 단부 길이는 '0' 보다 작을 수 없습니다.\n다시 확인해 주십시오.", nullptr, MB_OK | MB_ICONSTOP);
		// Back to the model's row as a whole: no edit may leave the last span empty.
		SetDataInit();
		return;
	}
	CGeneralBaseDlg::OnCellChangedData(pNotifyStruct, result);
	m_Grid.SetRedraw(TRUE, TRUE);
}

void CSpanLayoutDlg::OnEditEntered()
{
	SetDataSave();
	DrawInputDavaroView(FALSE);
}

LRESULT CSpanLayoutDlg::OnMakeExpansionJoints(WPARAM wParam, LPARAM lParam)
{
	(void)wParam;
	(void)lParam;
	MakeExpansionJoints();
	return 0;
}

void CSpanLayoutDlg::OnCursorChange(long nRow, long nCol)
{
	CGeneralBaseDlg::OnCursorChange(nRow, nCol);
	// The column heading, such as L1, is the text handed to the preview to place its cursor, so
	// the headings are more than labels.
	if (CDavaro* pDom = GetDavaro(); pDom != nullptr && m_Grid.GetSafeHwnd() != nullptr)
		pDom->STMakeCursor(m_Grid.GetTextMatrix(0, (int)nCol));
}

void CSpanLayoutDlg::DrawInputDavaroView(BOOL bZoomAll) { DrawPlanView(bZoomAll, 0); }
