#pragma once
// Step 30067 "VelmoDeck 기타철근": the secondary bars of the deck slab on one
// form: the shear reinforcing bars round the studs over the supports, the
// spacers that hold the upper mat, the bars round the drain holes, and the
// yield strength of each kind.  Almost every edit goes into the deck data as
// soon as its control is left (or its selection changes) and the preview is
// redrawn at once; Apply stores the switches, the shear-bar shape, the
// spacer diameter and the three yield strengths.  A length, count or angle
// that is no number of 0 or more, and a yield strength of 0 or less, is
// refused with a message and the stored value shows again.  So is, for the
// A Type bent bars, an arc angle that is not above 0 and below 180° and a
// total length shorter than the arc of the bend.
//
// The deck data's members, as this step names them:
//   shear bars applied ("전단보강철근적용")          m_bInstallShearBar
//   end / intermediate support shear-bar sets       m_SupportRFBarSetDan / Cen
//   drain-hole bars input ("배수구 보강철근 입력")   m_bInstallWaterHoleBar
//   drain-hole bar arrangement (0 A Type, 1 B Type)  m_nTypeWaterHole
//   number of drain holes                           m_nCountWaterHole
//   layers of drain-hole bars                       m_nOptionWaterHole
//   Sm, Sd of the cell area                         m_dCTCRebar[0][0], [1][0]
//
// Yield strengths are kept in kgf/cm² and shown in MPa (÷ 10); angles are
// shown as 180° − the stored arc angle.

#include "Entravo/framework/GeneralBaseDlg.h"

#include <DavaroGeo/DPointArray.h>
#include <DavaroGeo/DoubleArray.h>
#include <XvControlBar/XvControls.h>
#include <mfc/Afx.h>
#include <mfcwnd/Controls.h>

class CDararIzidurApp;
class CDavaro;
class COpenBar;
class CRoundOpenBar;
class CSpacer;
class CRimvoData;
class CSupportRFBarSet;

class CDeckEtcRebarDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12113 };
	enum : UINT
	{
		// shear bars
		IDC_GROUP_SHEAR = 13167,
		IDC_CHECK_SHEAR = 14112,
		IDC_COMBO_SHEAR_DIA = 14065,
		IDC_EDIT_SHEAR_RADIUS = 13948,
		IDC_EDIT_SHEAR_LENGTH = 13949,
		IDC_EDIT_SHEAR_ANGLE = 13951,
		IDC_GROUP_SHEAR_COUNT = 13124,
		IDC_EDIT_SHEAR_COUNT_DAN = 13950,
		IDC_EDIT_SHEAR_COUNT_CEN = 13927,
		// spacers
		IDC_GROUP_SPACER = 13157,
		IDC_COMBO_SPACER_DIA = 14043,
		IDC_EDIT_SPACER_MAINBAR = 13928,
		IDC_EDIT_SPACER_DISTBAR = 13959,
		IDC_EDIT_SPACER_COUNT = 13897,
		IDC_STATIC_SPACER_AREA = 13207,
		IDC_EDIT_SPACER_LEN_A = 13896,
		IDC_EDIT_SPACER_LEN_B = 13895,
		IDC_EDIT_SPACER_MAX_C = 13893,
		IDC_EDIT_SPACER_MIN_C = 13892,
		IDC_EDIT_SPACER_LEN_D = 13894,
		// the labels and units of the five lengths, so they move with their edits
		IDC_STATIC_SPACER_LEN_A = 13304,
		IDC_UNIT_SPACER_LEN_A = 13305,
		IDC_STATIC_SPACER_LEN_B = 13306,
		IDC_UNIT_SPACER_LEN_B = 13307,
		IDC_STATIC_SPACER_MAX_C = 13308,
		IDC_UNIT_SPACER_MAX_C = 13309,
		IDC_STATIC_SPACER_MIN_C = 13310,
		IDC_UNIT_SPACER_MIN_C = 13311,
		IDC_STATIC_SPACER_LEN_D = 13312,
		IDC_UNIT_SPACER_LEN_D = 13313,
		// drain holes
		IDC_GROUP_HOLE = 13162,
		IDC_EDIT_HOLE_COUNT = 13975,
		IDC_COMBO_HOLE_TYPE = 14068,
		IDC_STATIC_HOLE_WIDTH = 13299,
		IDC_EDIT_HOLE_WIDTH = 13972,
		IDC_STATIC_HOLE_LENGTH = 13301,
		IDC_EDIT_HOLE_LENGTH = 13973,
		IDC_UNIT_HOLE_LENGTH = 13300,
		// yield strengths
		IDC_GROUP_FY = 13168,
		IDC_EDIT_FY_SHEAR = 13877,
		IDC_EDIT_FY_SPACER = 13876,
		IDC_EDIT_FY_HOLE = 13875,
		// drain-hole bars
		IDC_GROUP_HOLEBAR = 13140,
		IDC_CHECK_HOLEBAR = 14086,
		IDC_COMBO_HOLEBAR_TYPE = 14032,
		IDC_COMBO_HOLEBAR_DIA = 14067,
		IDC_EDIT_HOLEBAR_LAYER = 13974,
		IDC_EDIT_HOLEBAR_SPACE = 13988,
		IDC_COMBO_HOLEBAR_COUNT = 14081,
		IDC_EDIT_HOLEBAR_RADIUS = 13879,
		IDC_STATIC_HOLEBAR_RADIUS = 13229,
		IDC_UNIT_HOLEBAR_RADIUS = 13228,
		IDC_EDIT_HOLEBAR_LENGTH = 13989,
		IDC_EDIT_HOLEBAR_ANCHOR = 13878,
		IDC_STATIC_HOLEBAR_ANCHOR = 13337,
		IDC_UNIT_HOLEBAR_ANCHOR = 13338,
		IDC_EDIT_HOLEBAR_ANGLE = 13990,
		IDC_STATIC_HOLEBAR_ANGLE = 13336
	};
	static constexpr const char* kCaption = "VelmoDeck 기타철근";
	static constexpr const char* kFyTitle = "항복강도(MPa)";
	// Bars of the two shear-bar sets after the defaults.
	static constexpr int kShearBarsDan = 10;
	static constexpr int kShearBarsCen = 20;
	// One default drain hole pair per this much slab length (mm).
	static constexpr double kSlabPerHolePair = 10000.0;
	static constexpr double kFyDefault = 4000.0;  // kgf/cm²

	explicit CDeckEtcRebarDlg(CWnd* pParent = nullptr);

	// ---- step operations ---------------------------------------------------------------
	void OnPreInitDialog() override;
	void SetDataDefault() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override { return TRUE; }

	// ---- unit rules (open for the tests) ---------------------------------------------------
	// The shown angle of a stored arc angle and back: 180° − a, both ways.
	static double ShownAngle(double dStored) { return (90.0 - dStored / 2.0) * 2.0; }
	// 2 holes for every whole 10,000 mm of slab; none for a slab of 0 or less.
	static int DefaultHoleCount(double dSlabLength);
	// Cell area in m² of a spacer cell of nMain half main-bar spacings Sm by
	// nDist distribution spacings Sd, rounded to 3 places.
	static double CellArea(long nMain, double dSm, long nDist, double dSd);
	// Bars of a shear-bar set: bar i stands (i + 1) × dSpace beyond the stud
	// row; a count of 0 or less leaves the set without bars.
	static void BuildShearBars(CSupportRFBarSet& set, const CDPointArray& studs, double dSpace, long nCount);

	// ---- the step's own operations -----------------------------------------------------------
	void SetComboDia();
	void SetComboDiaSpacer();
	void SetComboDiaShearBar();
	void SetComboDiaWaterHole();
	void SetComboBarType();
	void SetComboBarCount();
	void SetDataInitShearBar();
	void SetDataInitSpacer();
	void SetDataInitWaterHoleBar();
	void SetDataSaveShearBar();
	void SetDataSaveSpacer();
	void MakeShearBarDan();
	void MakeShearBarCen();
	void ChangeViewControlShearBar();
	void ChangeViewControlWaterHole();
	void ChangeViewControlWaterHoleBar();

	// ---- control handlers ----------------------------------------------------------------------
	void OnSelchangeComboType();
	void OnSelchangeComboBarCount();
	void OnSelchangeComboWaterHolebarDia();
	void OnSelchangeComboEndRfbarDia();
	void OnSelchangeComboSpacerDia();
	void OnSelchangeComboWaterHoleType();
	void OnCheckShear();
	void OnCheckWaterhole();
	void OnKillfocusEditBarSpace();
	void OnKillfocusEditBarLength();
	void OnKillfocusEditWaterR();
	void OnKillfocusEditWaterS();
	void OnKillfocusEditBarAngle();
	void OnKillfocusEditSpacerLenA();
	void OnKillfocusEditSpacerLenB();
	void OnKillfocusEditSpacerLenD();
	void OnKillfocusEditSpacerMaxC();
	void OnKillfocusEditSpacerMinC();
	void OnKillfocusEditSpacerMainbar();
	void OnKillfocusEditSpacerDistbar();
	void OnKillfocusEditSpacerCount();
	void OnKillfocusEditEndRfbarAngle();
	void OnKillfocusEditEndRfbarCount();
	void OnKillfocusEditEndRfbarLength();
	void OnKillfocusEditEndRfbarRadius();
	void OnKillfocusEditMidRfbarCount();
	void OnKillfocusEditWaterHoleCount();
	void OnKillfocusEditWaterHoleFloor();
	void OnKillfocusEditWaterHoleLength();
	void OnKillfocusEditWaterHoleWidth();

	CComboBox& GetCombo(UINT nID);
	int m_bShearBar = 1;
	int m_bWaterHoleBar = 0;
	int m_nTypeBar = 0;        // arrangement of the drain-hole bars: 0 "A Type", 1 "B Type"
	int m_nTypeWaterHole = 0;  // hole shape: 0 "원형", 1 "사각형"
	CDoubleArray m_dArrDia;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	CRimvoData* Deck() const;
	CDararIzidurApp* Bridge() const;
	// The arrangement the bar-type selection shows.
	COpenBar* CurOpenBar() const;
	// Edit texts read as their leading number; no number reads 0.
	double ReadReal(UINT nID) const;
	long ReadInt(UINT nID) const;
	// The edit's whole text is a number of 0 or more (above 0 with bPositive).
	BOOL IsEditNumber(UINT nID, BOOL bPositive) const;
	// As IsEditNumber; a refused text is told and the edits show the stored values again.
	BOOL CheckEdit(UINT nID);
	void WriteReal(UINT nID, double d);
	void WriteInt(UINT nID, long n);
	// The diameter of the combo's selected entry; FALSE with no selection
	// (a stored diameter outside the eight offered), so the caller keeps
	// the stored one.
	BOOL ReadComboDia(UINT nID, double& dDia) const;
	void FillComboDia(UINT nID, double dFy);
	void SelectComboDia(UINT nID, double dDia);
	void SetRecordDia(const char* pszName, double dDia);
	// The shear-bar set rebuilt from the count edit and, with bars, given
	// the shape of the controls.
	// Round(minimum connector spacing of the first girder, 1); 0 without one.
	double GetStudSpace() const;
	void RebuildShearSet(CSupportRFBarSet& set, UINT nCountID);
	void RebuildShearSetFromControls(CSupportRFBarSet& set, UINT nCountID);
	// What an edit's handler starts with: the controls are read, then the
	// deck, or null when the edit's text is refused or there is no deck.
	CRimvoData* DeckForEdit(UINT nID);
	// The A Type bar an edit would make: its arc angle (with bAngle) above
	// 0 and below 180°, its total length no shorter than its arc.  A bar
	// that is neither is told and the edits show the stored values again.
	BOOL CheckBentBar(const CRoundOpenBar& bar, BOOL bAngle);
	static double LengthBentArc(const CRoundOpenBar& bar);
	// An accepted edit's number given to the shown drain-hole arrangement,
	// the spacer (a count, with bRefill the spacer's edits shown again) or
	// both shear-bar sets (with bAngle as the stored angle); the preview is
	// drawn again.
	void SetOpenBarValue(UINT nID, void (COpenBar::*pSet)(double));
	void SetSpacerLength(UINT nID, void (CSpacer::*pSet)(double));
	void SetSpacerCount(UINT nID, void (CSpacer::*pSet)(long), BOOL bRefill);
	void SetShearSetsValue(UINT nID, void (CSupportRFBarSet::*pSet)(double), BOOL bAngle);
	// The count edit nCountID and the three shape edits accepted: the shear
	// set of the middle supports (bCen) or of the end supports made again.
	void RebuildShearSetOnEdit(UINT nCountID, BOOL bCen);
	void DefaultShearBars();
	void DefaultWaterHoles();
	void EnableItem(UINT nID, BOOL bEnable);
	void ShowItem(UINT nID, BOOL bShow);
	void Redraw() { DrawInputDavaroView(TRUE); }
	void DrawShearDetail(CDavaro* pView, CDavaro& work, int nSet);

	CComboBox m_comboHoleType;     // 14068
	CComboBox m_comboSpacerDia;    // 14043
	CComboBox m_comboHoleBarDia;   // 14067
	CComboBox m_comboShearDia;     // 14065
	CComboBox m_comboHoleBarCount; // 14081
	CComboBox m_comboHoleBarType;  // 14032
	// The twenty-five flat edits, in the order of kEditIds.
	static constexpr int kEdits = 25;
	static const UINT kEditIds[kEdits];
	CFlatEdit m_edits[kEdits];
};
