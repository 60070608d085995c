/*
 * Drives the frame view from the step's controls and takes the deck model out to the solver and
 * its results back in. Handlers that change what is shown end in Redraw, which reads the controls
 * into the members again before it sets up the view; a handler that sets a member bound to a
 * control must therefore set the control first. The model is fetched through GetModel at each use
 * and may be null, so callers test it. A solver run works on a serialized copy, and results enter
 * the model through LoadMidasOutput, which refills the load case lists and redraws.
 */
#include "Entravo/deckdesign/CalcCantileverResultDlg.h"

#include "Entravo/calc/FrameResultShow.h"
#include "Entravo/deckdesign/DeckPath.h"
#include "Entravo/framework/FileLoadingDlg.h"
#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/framework/StepTemplate.h"
#include "VelmoCalc/analysis/VelmoCalcStd.h"
#include "common/file/FilePath.h"

#include <Davaro/Davaro.h>
#include <DavaroView/DavaroView.h>
#include <Kelvo/FEMLoadSAP2000Output.h>
#include <Kelvo/FEMManage.h>
#include <KelvoView/FEMDraw.h>
#include <Tabwerk/XvRichEdit.h>
#include <mfc/AfxMessage.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/DataExchange.h>
#include <mfcwnd/Document.h>
#include <mfcwnd/FileDialog.h>
#include <mfcwnd/UserFolder.h>

#include <QFileInfo>
#include <QPixmap>

#include <memory>
#include <vector>

namespace deck_result_text
{
const char kCalcCantileverResultCaption[] = "바닥판 해석결과";
// Each filter is a pair of caption and pattern split by "|", and "||" ends the list.
const char kFilterOutput[] = "MIDAS Output File(*.anl)|*.anl *.ANL|모든파일 (*.*)|*.*||";
const char kTitleOutput[] = "MIDAS 출력파일 불러오기";
const char kFilterImage[] = "JPG 파일 (*.jpg)|*.jpg|BMP 파일 (*.bmp)|*.bmp||";
const char kTitleImage[] = "파일 저장";
// The text follows a path directly, hence the leading blank.
const char kCalcCantileverResultWriteFailed[] = " 파일을 저장할 수 없습니다.";
// Compared with the whole load case name, so a name that differs in case or spacing is not taken
// as the envelope.
const char kEnvelope[] = "ENVULT MAX";
// The trailing blank separates the job word from the file name put after it.
const char kCalcCantileverResultCivilJob[] = "Civil ";

// The bytes of a CString are taken as UTF-8 both here and in ResultCStr, so Korean folder and file
// names survive the way through Qt.
QString ResultQStr(const CString& s) { return QString::fromUtf8((LPCTSTR)s); }
CString ResultCStr(const QString& s) { return CString(s.toUtf8().constData()); }

// The order of the rows matters: DDX_Radio numbers the radio buttons by their place in the group
// that WS_GROUP opens. The eight result buttons must stand in the order of the result type enum,
// and the second WS_GROUP, at the Y-Z button, keeps the four plane buttons out of that count.
// Reaction is number 7 by its place, although its id does not follow on from the others.
std::vector<CDlgItemTemplate> CalcCantileverResultControls()
{
	using D = CCalcCantileverResultDlg;
	return {
	    {13156, "GROUPBOX", "결과 종류", 5, 2, 230, 42, 0},
	    {D::IDC_RADIO_SHEAR22, "AUTORADIOBUTTON", "Shear 2-2", 10, 12, 55, 10, WS_GROUP | WS_TABSTOP},
	    {D::IDC_RADIO_MOMENT22, "AUTORADIOBUTTON", "Moment 2-2", 66, 12, 55, 10, 0},
	    {D::IDC_RADIO_AXIALFORCE, "AUTORADIOBUTTON", "Axial Force", 122, 12, 55, 10, 0},
	    {D::IDC_RADIO_DISPLACEMENT, "AUTORADIOBUTTON", "Displacement", 178, 12, 55, 10, 0},
	    {D::IDC_RADIO_SHEAR33, "AUTORADIOBUTTON", "Shear 3-3", 10, 26, 55, 10, 0},
	    {D::IDC_RADIO_MOMENT33, "AUTORADIOBUTTON", "Moment 3-3", 66, 26, 55, 10, 0},
	    {D::IDC_RADIO_AXIALTORSION, "AUTORADIOBUTTON", "Axial Torsion", 122, 26, 55, 10, 0},
	    {D::IDC_RADIO_REACTION, "AUTORADIOBUTTON", "Reaction", 178, 26, 55, 10, 0},
	    {13124, "GROUPBOX", "보기 평면", 240, 2, 150, 42, 0},
	    {D::IDC_RADIO_VIEWYZ, "AUTORADIOBUTTON", "Y-Z 평면", 245, 12, 70, 10, WS_GROUP | WS_TABSTOP},
	    {D::IDC_RADIO_VIEWXZ, "AUTORADIOBUTTON", "X-Z평면(정면)", 316, 12, 72, 10, 0},
	    {D::IDC_RADIO_VIEWXY, "AUTORADIOBUTTON", "X-Y평면", 245, 26, 70, 10, 0},
	    {D::IDC_RADIO_VIEW3D, "AUTORADIOBUTTON", "3D 평면", 316, 26, 72, 10, 0},
	    {13127, "GROUPBOX", "보기 설정", 5, 46, 385, 44, 0},
	    {D::IDC_CHECK_SHOWLOAD, "AUTOCHECKBOX", "가력 하중 보기", 10, 56, 70, 10, WS_TABSTOP},
	    {D::IDC_CHECK_JOINTNO, "AUTOCHECKBOX", "절점 번호", 82, 56, 52, 10, WS_TABSTOP},
	    {D::IDC_CHECK_ELEMNO, "AUTOCHECKBOX", "부재 번호", 136, 56, 52, 10, WS_TABSTOP},
	    {D::IDC_CHECK_DATA, "AUTOCHECKBOX", "데이터 값", 190, 56, 52, 10, WS_TABSTOP},
	    {D::IDC_CHECK_RESTRAINT, "AUTOCHECKBOX", "구속 조건", 244, 56, 52, 10, WS_TABSTOP},
	    {D::IDC_COLOR_BACK, "PUSHBUTTON", "배경색 설정", 300, 54, 85, 14, WS_TABSTOP},
	    {13937, "LTEXT", "점점번호", 10, 74, 32, 8, 0},
	    {D::IDC_EDIT_JOINTTEXT, "EDITTEXT", "", 43, 72, 28, 12, WS_TABSTOP},
	    {13962, "LTEXT", "데이터값", 76, 74, 32, 8, 0},
	    {D::IDC_EDIT_DATATEXT, "EDITTEXT", "", 109, 72, 28, 12, WS_TABSTOP},
	    {13953, "LTEXT", "부재번호", 142, 74, 32, 8, 0},
	    {D::IDC_EDIT_ELEMTEXT, "EDITTEXT", "", 175, 72, 28, 12, WS_TABSTOP},
	    {D::IDC_BUTTON_SAVEIMAGE, "PUSHBUTTON", "이미지 파일 저장", 300, 71, 85, 14, WS_TABSTOP},
	    {13145, "GROUPBOX", "하중 및 스케일", 5, 92, 385, 48, 0},
	    {13146, "LTEXT", "하중별 결과", 10, 104, 50, 8, 0},
	    {D::IDC_COMBO_LOADCASE, "COMBOBOX", "", 62, 102, 130, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {D::IDC_COMBO_APPLYCASE, "COMBOBOX", "", 200, 102, 130, 120, CBS_DROPDOWNLIST | WS_TABSTOP},
	    {13147, "LTEXT", "그래픽 스케일", 10, 124, 50, 8, 0},
	    {D::IDC_SLIDER_SCALE, "msctls_trackbar32", "", 62, 121, 120, 14, WS_TABSTOP},
	    {13148, "LTEXT", "변위 스케일", 190, 124, 50, 8, 0},
	    {D::IDC_SLIDER_DISP, "msctls_trackbar32", "", 242, 121, 120, 14, WS_TABSTOP},
	    {13134, "GROUPBOX", "MIDAS Civil", 5, 142, 385, 50, 0},
	    {D::IDC_EDIT_MIDASFILE, "EDITTEXT", "", 10, 154, 290, 13, ES_READONLY},
	    {D::IDC_BUTTON_LOADOUTPUT, "PUSHBUTTON", "MIDAS 해석결과 불러오기", 303, 153, 84, 14, WS_TABSTOP},
	    {D::IDC_BUTTON_MAKEINPUT, "PUSHBUTTON", "MIDAS Civil Input 생성", 10, 172, 100, 14, WS_TABSTOP},
	    {D::IDC_BUTTON_RUNMIDAS, "PUSHBUTTON", "MIDAS Civil 실행", 114, 172, 90, 14, WS_TABSTOP},
	    {D::IDC_BUTTON_VIEWRESULT, "PUSHBUTTON", "계산 결과 보기", 208, 172, 90, 14, WS_TABSTOP},
	};
}

// The folder of a "/" path without its last separator.
CString FolderOf(const CString& szPath)
{
	// "/p/My Bridge.brp" gives "/p"; a name without any "/" gives an empty string.
	const int n = szPath.ReverseFind('/');
	return n >= 0 ? szPath.Left(n) : CString();
}
}  // namespace deck_result_text
using namespace deck_result_text;

// Both load case lists share one handler, since the drawing itself decides which of the two
// counts. The last two entries are messages from the file loading window and the run window rather
// than from controls of this step.
BEGIN_MESSAGE_MAP(CCalcCantileverResultDlg, CGeneralBaseDlg)
ON_CBN_SELCHANGE(CCalcCantileverResultDlg::IDC_COMBO_LOADCASE, &CCalcCantileverResultDlg::OnSelchangeLoadCase)
ON_CBN_SELCHANGE(CCalcCantileverResultDlg::IDC_COMBO_APPLYCASE, &CCalcCantileverResultDlg::OnSelchangeLoadCase)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_CHECK_SHOWLOAD, &CCalcCantileverResultDlg::OnCheckShowLoad)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_SHEAR22, &CCalcCantileverResultDlg::OnRadioShear22)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_MOMENT22, &CCalcCantileverResultDlg::OnRadioMoment22)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_AXIALFORCE, &CCalcCantileverResultDlg::OnRadioAxialForce)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_DISPLACEMENT, &CCalcCantileverResultDlg::OnRadioDisplacement)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_SHEAR33, &CCalcCantileverResultDlg::OnRadioShear33)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_MOMENT33, &CCalcCantileverResultDlg::OnRadioMoment33)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_AXIALTORSION, &CCalcCantileverResultDlg::OnRadioAxialTorsion)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_REACTION, &CCalcCantileverResultDlg::OnRadioReaction)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_CHECK_JOINTNO, &CCalcCantileverResultDlg::OnShowJointNo)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_CHECK_ELEMNO, &CCalcCantileverResultDlg::OnShowElemNo)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_CHECK_RESTRAINT, &CCalcCantileverResultDlg::OnShowRestraint)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_CHECK_DATA, &CCalcCantileverResultDlg::OnShowData)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_VIEWYZ, &CCalcCantileverResultDlg::OnRadioViewYz)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_VIEWXZ, &CCalcCantileverResultDlg::OnRadioViewXz)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_VIEWXY, &CCalcCantileverResultDlg::OnRadioViewXy)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_RADIO_VIEW3D, &CCalcCantileverResultDlg::OnRadioView3d)
ON_CPN_XT_SELENDOK(CCalcCantileverResultDlg::IDC_COLOR_BACK, &CCalcCantileverResultDlg::OnSelEndOkBackClr)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_BUTTON_SAVEIMAGE, &CCalcCantileverResultDlg::OnButtonSaveImagefile)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_BUTTON_MAKEINPUT, &CCalcCantileverResultDlg::OnButtonMakeMidasInput)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_BUTTON_RUNMIDAS, &CCalcCantileverResultDlg::OnButtonRunMidas)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_BUTTON_LOADOUTPUT, &CCalcCantileverResultDlg::OnButtonLoadMidasOutput)
ON_BN_CLICKED(CCalcCantileverResultDlg::IDC_BUTTON_VIEWRESULT, &CCalcCantileverResultDlg::OnButtonViewCalcResult)
ON_MESSAGE(WM_FILE_LOADING_READ, &CCalcCantileverResultDlg::OnLoadMidasOutput)
ON_MESSAGE(CResultDlg::WM_CALC_OK, &CCalcCantileverResultDlg::OnCalcOK)
END_MESSAGE_MAP()

CCalcCantileverResultDlg::CCalcCantileverResultDlg() : CGeneralBaseDlg(IDD)
{
	// The input view shows the frame model while the step is shown.
	m_bGL = TRUE;
	// The template has to be known under IDD before the dialog is created, so the constructor
	// registers it. The lowest group box ends at 142 + 50 = 192 and the widest at 5 + 385 = 390,
	// which the size of 395 by 195 must hold.
	AfxRegisterStepTemplate(IDD, kCalcCantileverResultCaption, 395, 195, CalcCantileverResultControls(), true, false);
}

CCalcCantileverResultDlg::~CCalcCantileverResultDlg() = default;

// Ties the controls to the members in both directions: UpdateData(TRUE) overwrites the members
// listed here with what the controls show, UpdateData(FALSE) does the reverse. The sliders and
// lists are bound as objects only, so their positions and selections are read from them directly.
void CCalcCantileverResultDlg::DoDataExchange(CDataExchange* pDX)
{
	CGeneralBaseDlg::DoDataExchange(pDX);
	DDX_Control(pDX, IDC_COLOR_BACK, m_btnBkColor);
	DDX_Control(pDX, IDC_SLIDER_SCALE, m_sliderScale);
	DDX_Control(pDX, IDC_SLIDER_DISP, m_sliderDisp);
	DDX_Control(pDX, IDC_COMBO_LOADCASE, m_comboLoadCase);
	DDX_Control(pDX, IDC_COMBO_APPLYCASE, m_comboApplyCase);
	DDX_Check(pDX, IDC_CHECK_SHOWLOAD, m_bShowLoad);
	DDX_Check(pDX, IDC_CHECK_JOINTNO, m_bJointNo);
	DDX_Check(pDX, IDC_CHECK_ELEMNO, m_bElemNo);
	DDX_Check(pDX, IDC_CHECK_DATA, m_bDataValue);
	DDX_Check(pDX, IDC_CHECK_RESTRAINT, m_bRestraint);
	// Gives the place of the checked button in its group, 0 for Shear 2-2 to 7 for Reaction, or -1
	// when none is checked.
	DDX_Radio(pDX, IDC_RADIO_SHEAR22, m_nResultType);
	// Serves only to mark the button: the drawing goes by m_nViewDirection. The starting values
	// agree, index 1 being the X-Z button and 121 the X-Z code.
	DDX_Radio(pDX, IDC_RADIO_VIEWYZ, m_nViewPlane);
	DDX_Text(pDX, IDC_EDIT_JOINTTEXT, m_dTextJoint);
	DDX_Text(pDX, IDC_EDIT_DATATEXT, m_dTextData);
	DDX_Text(pDX, IDC_EDIT_ELEMTEXT, m_dTextElem);
	DDX_Text(pDX, IDC_EDIT_MIDASFILE, m_strMidasFile);
}

// ---- look-ups -----------------------------------------------------------------------------

CVelmoCalcStd* CCalcCantileverResultDlg::CalcStd() const { return m_pStd != nullptr ? m_pStd->GetCalcStd() : nullptr; }

// Null without a manager, without its calculation part, or when that has no model at index 0.
CFEMManage* CCalcCantileverResultDlg::GetModel() const
{
	return CalcStd() != nullptr ? CalcStd()->GetCantileverFemData(0) : nullptr;
}

// Empty both without a document and for a document that has no path yet; the two name builders
// below treat an empty path as a project never saved.
CString CCalcCantileverResultDlg::ProjectPath() const
{
	return m_pStd != nullptr && m_pStd->m_pDoc != nullptr ? m_pStd->m_pDoc->GetPathName() : CString();
}

// Writing the input file and running the solver both take their path from here, so the two work
// with the same file name.
CString CCalcCantileverResultDlg::GetMidasInputName(const CString& szProjectPath)
{
	if (szProjectPath.IsEmpty())
		return AfxGetUserDataFile("_.mct");
	// The extension is cut from the file name only: a "." in a folder stays.
	return GetPathWithoutExtension(szProjectPath) + "_.mct";
}

// Only the starting text of the result file field. Blanks are replaced in the file name alone,
// because a changed folder name would point elsewhere: "/my work/My Bridge.brp" gives "/my
// work/My_Bridge". Without a project path it is the user data folder with its closing "/".
CString CCalcCantileverResultDlg::GetDefaultResultName(const CString& szProjectPath)
{
	if (szProjectPath.IsEmpty())
		return AfxGetUserDataFolder() + "/";
	CString szName = GetPathFileTitle(szProjectPath);
	szName.Replace(' ', '_');
	return FolderOf(szProjectPath) + "/" + szName;
}

// ---- step operations ------------------------------------------------------------------------

BOOL CCalcCantileverResultDlg::IsValid() { return deck_path::FrameModelStepValid(this); }

void CCalcCantileverResultDlg::OnPreInitDialog()
{
	// The colour button starts with the view's present background, so the two agree before the
	// user picks one.
	if (m_pView != nullptr)
		m_btnBkColor.SetColor((COLORREF)m_pView->GetDomBkColor());
	for (UINT id : {13156u, 13124u, 13127u, 13145u, 13134u})
		SetResize(id, 0, 0, 0, 0);
	for (UINT id : {IDC_BUTTON_MAKEINPUT, IDC_BUTTON_RUNMIDAS, IDC_BUTTON_VIEWRESULT})
		SetResize(id, 0, 1, 0, 1);
	// A slider keeps its position within its range, so these limits also bound the values
	// SetDataInit can show: a displacement scale above 1000 would stand at 1000.
	m_sliderScale.SetRange(0, 10);
	m_sliderDisp.SetRange(0, 1000);
	SetLoadCaseLists();
	m_strMidasFile = GetDefaultResultName(ProjectPath());
}

void CCalcCantileverResultDlg::SetDataInit()
{
	// One of the two lists is enabled at a time: the applied loads while loads are shown, the
	// results otherwise. OnCheckShowLoad keeps the same rule.
	m_comboApplyCase.EnableWindow(m_bShowLoad != 0);
	m_comboLoadCase.EnableWindow(m_bShowLoad == 0);
	if (CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr)
	{
		// The scales belong to the frame view, and the sliders take them over in whole steps: a
		// scale of 2.7 puts the slider at 2.
		m_sliderScale.SetPos((int)pDraw->GetScaleGrade());
		m_sliderDisp.SetPos((int)pDraw->GetDispScale());
	}
	// Refilling also resets both selections, so entering the step starts again at the envelope
	// when the model has one.
	SetLoadCaseLists();
	UpdateData(FALSE);
}

void CCalcCantileverResultDlg::SetDataSave()
{
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	// The slider is asked for its position here because the data exchange carries no value for it.
	if (CVelmoCalcStd* pCalc = CalcStd())
		pCalc->SetMemberForceScale(m_sliderScale.GetPos());
}

void CCalcCantileverResultDlg::OnDestroy()
{
	// The view outlives the step, so the GL display that the step asks for with m_bGL is switched
	// off when its window goes.
	CGeneralBaseDlg::OnDestroy();
	if (m_pView != nullptr)
		m_pView->SetGL(FALSE);
}

// Fills both lists from the model. An entry's place in a list is its load case number, which
// DrawInputDavaroView hands straight to the frame view; the lists must therefore stay unsorted and
// complete from case 0 on.
void CCalcCantileverResultDlg::SetLoadCaseLists()
{
	CFEMManage* pFem = GetModel();
	m_comboLoadCase.ResetContent();
	if (pFem == nullptr)
		return;
	int nEnvelope = -1;
	for (long i = 0; i < pFem->GetLoadCaseSize(); ++i)
	{
		m_comboLoadCase.AddString(pFem->GetLoadCaseName(i));
		// The last case of that name wins. With the cases "DL", "LL" and "ENVULT MAX" the envelope
		// is 2, and the list opens on it.
		if (pFem->GetLoadCaseName(i) == kEnvelope)
			nEnvelope = (int)i;
	}
	// Without an envelope the first case is chosen. An empty list stays without a selection, which
	// the drawing sees as -1.
	m_comboLoadCase.SetCurSel(nEnvelope >= 0 ? nEnvelope : 0);
	m_comboApplyCase.ResetContent();
	// Offers only the leading cases, up to the count the model gives for those outside the
	// results. They start at 0 as in the first list, so a place here is the same case number
	// there.
	for (long i = 0; i < pFem->GetLoadCaseSizeOutOfResult(); ++i)
		m_comboApplyCase.AddString(pFem->GetLoadCaseName(i));
	m_comboApplyCase.SetCurSel(0);
}

// ---- the view -------------------------------------------------------------------------------

void CCalcCantileverResultDlg::DrawInputDavaroView(BOOL bZoomAll)
{
	// The check box handlers do nothing but redraw, so this is where their new state reaches the
	// members.
	if (GetSafeHwnd() != nullptr)
		UpdateData(TRUE);
	// -1 stands for a list without a window as well as for one without a selection.
	const int nLoadCase = m_comboLoadCase.GetSafeHwnd() != nullptr ? m_comboLoadCase.GetCurSel() : -1;
	const int nApplyCase = m_comboApplyCase.GetSafeHwnd() != nullptr ? m_comboApplyCase.GetCurSel() : -1;
	if (CDavaro* pDom = GetDavaro())
		pDom->ClearEtt(TRUE, FALSE);
	CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr;
	if (pDraw == nullptr)
	{
		// Without a frame view there is nothing to set up, but the base class still does its part
		// of the drawing.
		CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
		return;
	}
	CFEMManage* pFem = GetModel();
	// The model is looked up and handed over again at each drawing, so the frame view does not go
	// on with one the calculation manager has since replaced.
	pDraw->ChangeFEM(pFem);
	pDraw->InsertDavaroPoint();
	pDraw->SetLegendPow(0);
	pDraw->SetRestraintScale(0.5);
	pDraw->SetJointSize(0.05);
	// The numbers are the frame view's own switches; here 3 follows the joint numbers, 7 the
	// element numbers, 15 the restraints, 13 the data values and 18 the loads. They are set at
	// each drawing, on or off, so a cleared check box takes effect too.
	pDraw->SetFlag(3, m_bJointNo);
	pDraw->SetFlag(7, m_bElemNo);
	pDraw->SetFlag(15, m_bRestraint);
	pDraw->SetFlag(13, m_bDataValue);
	pDraw->SetFlag(18, m_bShowLoad);
	// The same choice as the enabling of the lists: the case comes from the list the user can
	// operate.
	const int nCase = m_bShowLoad ? nApplyCase : nLoadCase;
	// With nothing selected the frame view is left at the case it has.
	if (nCase >= 0)
		pDraw->SetLoadCase(nCase);
	// The buttons are numbered in their dialog order, the frame view numbers
	// its force types its own way: each button shows what its caption names.
	// The member-force diagram shows once the forces are loaded.
	if (frame_result_show::ShowResult(*pDraw, m_nResultType == kDisplacement, m_nResultType == kReaction,
	                                  GetViewForceTypeOf(m_nResultType)) &&
	    pFem != nullptr && pFem->IsOutputLoaded())
		pDraw->SetFlag(12, TRUE);
	// The view-direction codes of the planes: 120 Y-Z, 121 X-Z, 122 X-Y, 100 3D.
	switch (m_nViewDirection)
	{
	// A plane is looked at along the axis normal to it: Y-Z along x, X-Y along z, and X-Z along y,
	// which is also the default for an unknown code.
	case 120: pDraw->SetViewAxis('x'); break;
	case 122: pDraw->SetViewAxis('z'); break;
	case 100: pDraw->SetViewAxis('d'); break;
	default: pDraw->SetViewAxis('y'); break;
	}
	// The view is attached after the settings above are made, and the base class draws last.
	if (m_pView != nullptr)
		pDraw->Attach(m_pView);
	CGeneralBaseDlg::DrawInputDavaroView(bZoomAll);
}

// Translates a button number to the frame view's numbering: button 4, Shear 3-3, gives type 3, and
// button 5, Moment 3-3, gives type 1. The table must keep the order of the result type enum.
long CCalcCantileverResultDlg::GetViewForceTypeOf(int nResultType)
{
	// Shear 2-2, Moment 2-2, Axial Force, Displacement (the deformed shape,
	// no force type), Shear 3-3, Moment 3-3, Axial Torsion, Reaction.
	static const long kViewForceType[] = {0, 4, 2, -1, 3, 1, 5, 7};
	// Also catches the -1 of a group with no button checked; the answer is then type 4, Moment
	// 2-2, the step's starting choice.
	if (nResultType < kShear22 || nResultType > kReaction)
		return kViewForceType[kMoment22];
	return kViewForceType[nResultType];
}

void CCalcCantileverResultDlg::SetResultType(int n)
{
	m_nResultType = n;
	// The buttons must be set before Redraw, which reads them back into m_nResultType; otherwise a
	// type set from code would be lost to the button still checked. The ids run on from Shear 2-2
	// up to Axial Torsion, 13567 + 6 = 13573, but Reaction has 13597 and needs its own case.
	if (GetSafeHwnd() != nullptr)
		for (int i = kShear22; i <= kReaction; ++i)
			CheckDlgButton((int)(i == kReaction ? IDC_RADIO_REACTION : IDC_RADIO_SHEAR22 + i), i == n ? 1 : 0);
	Redraw();
}

void CCalcCantileverResultDlg::SetViewDirection(int n)
{
	// No control is bound to this member, so the reading of the controls in Redraw leaves it
	// alone.
	m_nViewDirection = n;
	Redraw();
}

void CCalcCantileverResultDlg::OnSelchangeLoadCase() { Redraw(); }

void CCalcCantileverResultDlg::OnCheckShowLoad()
{
	// The click has changed only the check box; m_bShowLoad must be read before the two lists are
	// switched by it.
	UpdateData(TRUE);
	m_comboApplyCase.EnableWindow(m_bShowLoad != 0);
	m_comboLoadCase.EnableWindow(m_bShowLoad == 0);
	Redraw();
}

void CCalcCantileverResultDlg::OnSelEndOkBackClr()
{
	frame_result_show::SetViewBackground(m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr, m_pView, m_btnBkColor.GetColor());
}

// ---- the picture ----------------------------------------------------------------------------

BOOL CCalcCantileverResultDlg::SaveViewImage(const CString& szPath) const
{
	// The suffix is what follows the last dot, compared in lower case: "deck.v2.JPG" is saved as
	// JPG, while "deck.jpeg" or a name without a suffix is refused before anything is painted.
	const QString ext = QFileInfo(ResultQStr(szPath)).suffix().toLower();
	const char* szFormat = ext == "jpg" ? "JPG" : (ext == "bmp" ? "BMP" : nullptr);
	if (szFormat == nullptr || m_pView == nullptr)
		return FALSE;
	// The view paints itself: no copy of the screen, which neither an
	// offscreen session nor every desktop lets a program read.
	const QPixmap image = m_pView->grab();
	// FALSE also covers an empty picture and a file that cannot be written.
	return !image.isNull() && image.save(ResultQStr(szPath), szFormat);
}

void CCalcCantileverResultDlg::OnButtonSaveImagefile()
{
	CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilterImage, nullptr);
	dlg.Request().strTitle = kTitleImage;
	if (dlg.DoModal() != IDOK)
		return;
	// The step is hidden while the picture is taken and shown again whether or not the saving
	// worked, so no return may be put between the two calls.
	ShowWindow(SW_HIDE);
	if (!SaveViewImage(dlg.GetPathName()))
		AfxMessageBox(kBadImage);
	ShowWindow(SW_SHOW);
}

// ---- solver input, run and results -----------------------------------------------------------

void CCalcCantileverResultDlg::OnButtonMakeMidasInput()
{
	// Brings the members and the member force scale up to date before the model is written.
	SetDataSave();
	CFEMManage* pFem = GetModel();
	if (pFem == nullptr)
		return;
	const CString szPath = GetMidasInputName(ProjectPath());
	if (!pFem->SaveAsMidas(szPath))
	{
		AfxMessageBox(szPath + kCalcCantileverResultWriteFailed, MB_OK | MB_ICONERROR);
		return;
	}
	// Reached only after a successful write, so the text window opens the file just made.
	CResultTextWnd::Open(szPath);
}

void CCalcCantileverResultDlg::OnButtonRunMidas()
{
	CFEMManage* pFem = GetModel();
	// A run still going keeps its queue: the window is shown again instead.
	if (pFem == nullptr || m_ResultDlg.ShowIfRunning())
		return;
	// The job solves a copy of its own on the runner's thread, taken here on
	// the GUI thread, so that the model may change while it runs.
	CMemFile file;
	{
		// The archive buffers what it writes. It must be closed before the bytes are taken from
		// the file, or the end of the model could be missing from the copy.
		CArchive ar(&file, CArchive::store);
		pFem->Serialize(ar);
		ar.Close();
	}
	// Declared outside the block below because the memory file reads from this buffer, which has
	// to live until the loading is done.
	std::vector<BYTE> bytes = file.GetBufferCopy();
	auto pCopy = std::make_unique<CFEMManage>();
	{
		CMemFile in(bytes.data(), (UINT)bytes.size());
		CArchive ar(&in, CArchive::load);
		pCopy->Serialize(ar);
		ar.Close();
	}
	const CString szInput = GetMidasInputName(ProjectPath());
	CString szName;
	GetFileName(szName, szInput);
	// Ownership of the copy passes to the run window here, and pCopy is empty afterwards. The
	// model is registered under the input path before the command is queued, so that the job finds
	// it when it starts.
	CResultDlg::SetCivilModel(szInput, std::move(pCopy));

	m_ResultDlg.m_pOwner = this;
	// The error and warning marks of an earlier run are cleared, as the same run window serves all
	// runs of this step.
	m_ResultDlg.m_bError = FALSE;
	m_ResultDlg.m_bWarning = FALSE;
	GetDirectoryName(m_ResultDlg.m_szWorkDir, szInput);
	// The window is created on the first run and used again later; only its text is cleared.
	if (m_ResultDlg.GetSafeHwnd() == nullptr)
		m_ResultDlg.Create(nullptr, this);
	m_ResultDlg.ClearOutput();
	// The command carries the bare file name, as the folder is already set as the working
	// directory: "/p/My Bridge.brp" gives "Civil My Bridge_.mct".
	m_ResultDlg.AddCommand(1, CString(kCalcCantileverResultCivilJob) + szName);
	// This is the name the run is to write, "/p/My Bridge_.anl", noted as soon as the job is
	// queued; the file need not exist yet.
	m_strMidasFile = ChangePathExtension(szInput, "anl");
	// The field is written at once because the next Redraw reads it back into m_strMidasFile, and
	// an old text there would replace the new name.
	if (GetSafeHwnd() != nullptr)
		SetDlgItemText(IDC_EDIT_MIDASFILE, m_strMidasFile);
}

LRESULT CCalcCantileverResultDlg::OnCalcOK(WPARAM, LPARAM)
{
	// The results reach the model only when the person reads them.
	return 0;
}

void CCalcCantileverResultDlg::OnButtonLoadMidasOutput()
{
	CFileDialog dlg(TRUE, "*.anl|*.*", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilterOutput, nullptr);
	dlg.Request().strTitle = kTitleOutput;
	if (dlg.DoModal() != IDOK)
		return;
	// OnLoadMidasOutput takes the path from this member while the loading window is open, so it is
	// set before DoModal.
	m_strMidasFile = dlg.GetPathName();
	CFileLoadingDlg loading(this);
	loading.m_pOwner = this;
	// Lends the window's progress bar to LoadMidasOutput. The window is a local object, so the
	// pointer is valid only during DoModal and is reset right after it.
	m_pLoadingDlg = &loading;
	loading.DoModal();
	m_pLoadingDlg = nullptr;
}

LRESULT CCalcCantileverResultDlg::OnLoadMidasOutput(WPARAM, LPARAM)
{
	// The outcome is not passed on, since LoadMidasOutput shows its own error box.
	LoadMidasOutput(m_strMidasFile);
	return 0;
}

BOOL CCalcCantileverResultDlg::LoadMidasOutput(const CString& szPath)
{
	CFEMManage* pFem = GetModel();
	if (pFem == nullptr)
		return FALSE;
	m_strMidasFile = szPath;
	BOOL bOk = FALSE;
	CString szError;
	try
	{
		// Without a loading window, as in a direct call, the reader gets no progress bar.
		CLoadMidasOutput reader(pFem, m_pLoadingDlg != nullptr ? &m_pLoadingDlg->m_ctlProgress : nullptr);
		// The reader works on a copy of the path, so the error message below names the path as it
		// was given.
		CString szRead = szPath;
		bOk = reader.LoadData(szRead) != 0;
		szError = reader.GetErrorText();
	}
	catch (...)
	{
		// An exception counts as a failed reading and does not leave this method. The reader's
		// error text is then missing, and the box shows only the file and the general message.
		bOk = FALSE;
	}
	if (!bOk)
	{
		CString szMsg = szPath + kBadFile;
		if (!szError.IsEmpty())
			szMsg += "\n" + szError;
		AfxMessageBox(szMsg, MB_OK | MB_ICONERROR);
		return FALSE;
	}
	if (CFEMDraw* pDraw = m_pStd != nullptr ? m_pStd->GetFEMDraw() : nullptr)
	{
		// Switch 12 is the member force diagram, which DrawInputDavaroView also turns on once
		// results are loaded.
		pDraw->SetFlag(12, TRUE);
		pDraw->SetFlag(1, TRUE);
	}
	m_comboLoadCase.SetCurSel(0);
	SetLoadCaseLists();
	Redraw();
	if (GetSafeHwnd() != nullptr)
		UpdateData(FALSE);
	return TRUE;
}

BOOL CCalcCantileverResultDlg::GetCalcResultLines(CStringArray& arrLines) const
{
	// Without results the caller's array is left untouched. A model in hand also means that
	// CalcStd is not null, so the calls below need no further test.
	CFEMManage* pFem = GetModel();
	if (pFem == nullptr || !pFem->IsOutputLoaded())
		return FALSE;
	CalcStd()->GetCantileverElementForceOutput(arrLines);
	CalcStd()->GetCantileverNodeReactionOutput(arrLines);
	return TRUE;
}

void CCalcCantileverResultDlg::OnButtonViewCalcResult()
{
	CStringArray arrLines;
	if (!GetCalcResultLines(arrLines))
	{
		AfxMessageBox(kNoResult, MB_OK | MB_ICONERROR);
		return;
	}
	// The listing goes to the manager's text output; without a manager GetCalcResultLines has
	// already failed.
	if (m_pStd != nullptr)
		m_pStd->OutputViewOnAView(arrLines);
}
