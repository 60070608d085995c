#include "Entravo/framework/GeneralBaseStd.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "VelmoData/bridge/DataManage.h"

#include <KelvoView/FEMDraw.h>
#include <Xtreme/CommandBars.h>
#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>

#include <QMenuBar>

namespace
{
struct StepDef
{
	UINT nMenuID;
	UINT nIDD;
	int nGroup;
	const char* pszMenu;
	const char* pszCaption;
};

// The input steps in the order of Next and Previous and of the commands.
const StepDef kSteps[] = {
    {30000, 12026, 0, "선형파일 및 교량설정", "선형파일 및 교량설정"},
    {30001, 12041, 0, "기초자료", "기초설정"},
    {30002, 12025, 0, "교량시점 및 연장", "교량시점 및 연장"},
    {30003, 12024, 0, "횡단구성 및 거더높이", "횡단구성 및 거더높이"},
    {30004, 12023, 0, "지간 구성", "지간 구성"},
    {30005, 12022, 0, "지점 각도", "지점 각도"},
    {30006, 12019, 0, "지점보강재 위치", "지점보강재 위치"},
    {30007, 12020, 0, "잭업보강재 위치", "잭업보강재 위치"},
    {30008, 12018, 0, "시종점부 제원", "시종점부 제원"},
    {30009, 12017, 0, "변단면 제원", "변단면 제원"},
    {30010, 12016, 0, "가로보 및 수직 브레이싱 위치", "가로보 및 수직브레이싱 위치"},
    {30011, 12015, 0, "수직보강재 위치", "수직보강재 위치"},
    {30012, 12014, 0, "수평브레이싱 배치", "수평브레이싱 배치"},
    {30013, 12013, 0, "모멘트구간 설정", "모멘트구간 설정"},
    {30014, 12012, 0, "단면타입 설정", "단면타입 설정"},
    {30015, 12011, 0, "현장이음 위치", "현장이음 위치"},
    {30016, 12010, 0, "단면제원 변화구간", "단면제원 변화구간"},
    {30017, 12009, 0, "슬래브 제원", "슬래브 제원"},
    {30019, 12080, 1, "기타입력", "기타입력"},
    {30020, 12069, 1, "현장이음 상세", " 현장이음 상세"},
    {30021, 12068, 1, "가로보 상세", "가로보 상세"},
    {30022, 12067, 1, "수직브레이싱 상세", "수직브레이싱 상세"},
    {30023, 12065, 1, "수평브레이싱 상세", "수평브레이싱 상세"},
    {30024, 12064, 1, "수직보강재 상세", "수직보강재 상세"},
    {30025, 12063, 1, "솟음량 상세", "솟음량 상세"},
    {30026, 12062, 1, "수평보강재 제원 상세", "수평보강재 제원 상세"},
    {30027, 12060, 1, "전단연결재 종방향 위치 상세", "전단연결재 종방향 위치 상세"},
    {30029, 12147, 2, "설계조건", "설계조건"},
    {30030, 12148, 2, "바닥판 설계 고려사항", "바닥판 설계 고려사항"},
    {30031, 12157, 2, "바닥판 고정하중 계산", "바닥판 고정하중 계산"},
    {30032, 12153, 2, "바닥판 모델링", "바닥판 모델링"},
    {30033, 12154, 2, "바닥판 하중조합", "바닥판 하중조합"},
    {30034, 12152, 2, "바닥판 해석결과", "바닥판 해석결과"},
    {30035, 12155, 2, "바닥판 작용하중 계산", "바닥판 작용하중 계산"},
    {30036, 12141, 2, "프리스트레스의 손실", "프리스트레스의 손실"},
    {30037, 12144, 2, "바닥판 슬래브 응력검토", "바닥판 슬래브 응력검토"},
    {30038, 12151, 2, "바닥판철근량검토", "바닥판철근량검토"},
    {30039, 12128, 2, "극한하중에 대한 단면검토", "극한하중에 대한 단면검토"},
    {30040, 12156, 2, "처짐 및 균열검토", "처짐 및 균열검토"},
    {30041, 12131, 2, "횡방향 하중분배 고려사항", "횡방향 하중분배 고려사항"},
    {30042, 12137, 2, "횡방향 하중분배", "횡방향 하중분배"},
    {30043, 12136, 2, "하중분배의 결과", "하중분배의 결과"},
    {30044, 12125, 2, "풍하중계산 ", "풍하중 계산"},
    {30045, 12138, 2, "모델링고려사항", "모델링고려사항"},
    {30046, 12143, 2, "모델링 하중조합", "모델링 하중조합"},
    {30047, 12139, 2, "3D Frame  해석결과", "3D Frame  해석결과"},
    {30048, 12142, 2, "영향계수계산", "영향계수계산"},
    {30049, 12133, 2, "단면응력검토", "단면응력검토"},
    {30050, 12134, 2, "단면요약도", "단면 요약도"},
    {30051, 12127, 2, "뒴비틀림검토", " Warping 검토 "},
    {30052, 12146, 2, "처짐량검토", " 처짐량검토"},
    {30053, 12145, 2, "피로응력검토", " 피로 응력 검토"},
    {30054, 12126, 2, "용접검토", " 용접 검토"},
    {30055, 12124, 3, "배근 기초자료", "VelmoDeck 기초설정"},
    {30056, 12123, 3, "배근 정보", "VelmoDeck 배근정보"},
    {30057, 12122, 3, "주철근 조립", "VelmoDeck 주철근 조립"},
    {30058, 12121, 3, "배력철근 간격", "VelmoDeck 배력철근 간격"},
    {30059, 12120, 3, "배력철근 조립", "VelmoDeck 배력철근 조립"},
    {30060, 12119, 3, "주철근 간격", "주철근 간격"},
    {30061, 12118, 3, "사각부주철근 간격", "사각부주철근 간격"},
    {30062, 12117, 3, "사보강철근 간격", "사보강철근 간격"},
    {30063, 12116, 3, "구속콘크리트배근", "구속콘크리트 배근"},
    {30064, 12115, 3, "가로보보강철근", "가로보보강철근"},
    {30065, 12111, 3, "방호벽 배근", "방호벽 배근"},
    {30066, 12114, 3, "전체배근", "VelmoDeck 전체배근"},
    {30067, 12113, 3, "기타철근 배치", "VelmoDeck 기타철근"},
    {30068, 12112, 3, "철근제원", "VelmoDeck 철근제원"},
    {30069, 12110, 3, "수량 출력 옵션", "수량 출력 옵션"},
};

const char* const kGroupTitles[CGeneralBaseStd::kGroups] = {"일반입력(&G)", "상세입력(&D)", "계산입력(&C)", "배근도입력(&K)"};

// Dialog ids of files written before version 2.
const std::pair<UINT, UINT> kOldIds[] = {
    {2033, 12069}, {2034, 12068}, {2036, 12067}, {2039, 12065}, {2040, 12064}, {2041, 12063}, {2042, 12062},
    {2044, 12060}, {2046, 12157}, {2047, 12151}, {2048, 12156}, {2050, 12131}, {2052, 12137}, {2053, 12136},
    {2054, 12138}, {2055, 12143}, {2058, 12139}, {2059, 12142}, {2060, 12133}, {2061, 12134}, {9001, 12147},
    {11999, 12122}, {12021, 12123}, {12024, 12119}, {12025, 12114}, {12030, 12120}, {12031, 12113},
    {12032, 12112}, {12076, 12115}, {12165, 12110}, {16021, 12118}, {16022, 12117}, {20029, 12041},
    {20119, 12125}, {20121, 12127}, {20123, 12126}, {20124, 12145}, {20125, 12146}, {20138, 13053},
    {20139, 12232}, {20156, 12155}, {20157, 12128}, {20164, 12148}, {20175, 12080}, {20185, 13710},
    {20186, 13731}, {20187, 12152}, {21025, 12124}, {21037, 12121}, {21038, 12111}, {25000, 12026},
    {25001, 12025}, {25002, 12024}, {25004, 12023}, {25005, 12022}, {25007, 12020}, {25008, 12019},
    {25010, 12018}, {25011, 12017}, {25012, 12016}, {25013, 12015}, {25014, 12014}, {25015, 12013},
    {25016, 12012}, {25017, 12011}, {25018, 12010}, {25019, 12009}, {30175, 12116}};
}

BOOL CGeneralBaseStd::m_bModuleDeck = FALSE;
BOOL CGeneralBaseStd::m_bModuleTUGirder = FALSE;
int CGeneralBaseStd::m_bPressPin = 0;

CGeneralBaseStd::CGeneralBaseStd(CDataManage* pDataManage, CVelmoCalcStd* pCalcStd)
    : m_pDataManage(pDataManage), m_pCalcStd(pCalcStd), m_pInputMenu(new std::vector<XTPMenuItem>),
      m_pFEMDraw(std::make_unique<CFEMDraw>())
{
	for (const StepDef& s : kSteps)
		InsertDialog(s.nMenuID, std::make_unique<CGeneralBaseDlg>(s.nIDD, s.pszCaption), s.nGroup);
	for (int g = 0; g < kGroups; ++g)
	{
		std::vector<XTPMenuItem> items;
		for (const StepDef& s : kSteps)
			if (s.nGroup == g)
				items.push_back(XTPMenuItem::Command(s.nMenuID, s.pszMenu));
		m_pInputMenu->push_back(XTPMenuItem::Popup(kGroupTitles[g], std::move(items)));
	}
}

CGeneralBaseStd::~CGeneralBaseStd()
{
	m_pCurrentDlg = nullptr;
	m_arrDlg.clear();
	for (CWordArray& a : m_arrGroupIDD)
		a.RemoveAll();
}

void CGeneralBaseStd::InsertDialog(UINT nMenuID, std::unique_ptr<CGeneralBaseDlg> pDlg, int nGroup)
{
	m_arrGroupIDD[nGroup].Add((WORD)pDlg->GetIDD());
	pDlg->SetParentStd(this);
	pDlg->SetMenuID(nMenuID);
	m_arrDlg.push_back(std::move(pDlg));
	m_arrGroup.push_back(nGroup);
}

UINT CGeneralBaseStd::ConvertResource(UINT nOldID)
{
	for (const auto& [oldId, newId] : kOldIds)
		if (oldId == nOldID)
			return newId;
	return 0;
}

CGeneralBaseDlg* CGeneralBaseStd::GetDlgOfMenuID(UINT nMenuID) const
{
	for (const auto& p : m_arrDlg)
		if (p->GetMenuID() == nMenuID)
			return p.get();
	return nullptr;
}

CGeneralBaseDlg* CGeneralBaseStd::GetDlgOfIDD(UINT nIDD) const
{
	for (const auto& p : m_arrDlg)
		if (p->GetIDD() == nIDD)
			return p.get();
	return nullptr;
}

CGeneralBaseDlg* CGeneralBaseStd::GetDlgByIndex(long i) const
{
	return (i >= 0 && i < (long)m_arrDlg.size()) ? m_arrDlg[(size_t)i].get() : nullptr;
}

long CGeneralBaseStd::GetMenuTypeOnIDD(UINT nIDD) const
{
	for (int g = 0; g < kGroups; ++g)
		for (INT_PTR i = 0; i < m_arrGroupIDD[g].GetSize(); ++i)
			if (m_arrGroupIDD[g][i] == nIDD)
				return g;
	return 0;
}

BOOL CGeneralBaseStd::IsEnableDialog(UINT nMenuID) const
{
	CGeneralBaseDlg* p = GetDlgOfMenuID(nMenuID);
	return p != nullptr && p->IsUsedFlag();
}

UINT CGeneralBaseStd::GetLastInputMenuID() const
{
	UINT nLast = 0;
	for (const auto& p : m_arrDlg)
		if (p->IsValid())
			nLast = p->GetMenuID();
	return nLast;
}

UINT CGeneralBaseStd::GetCurMenuID() const { return m_pCurrentDlg ? m_pCurrentDlg->GetMenuID() : 0; }

CDararIzidurApp* CGeneralBaseStd::GetBridge() const { return m_pDataManage ? m_pDataManage->GetBridge() : nullptr; }
CLineInfoApp* CGeneralBaseStd::GetLineInfoApp() const { return m_pDataManage ? m_pDataManage->GetLineInfoApp() : nullptr; }

void CGeneralBaseStd::GoCurrentDlg()
{
	if (m_nSaveMenuIDD == kNoStep)
		return;
	CWnd* pMain = AfxGetMainWnd();
	if (pMain == nullptr)
		return;
	CGeneralBaseDlg* pDlg = GetDlgOfIDD(m_nSaveMenuIDD);
	if (pDlg == nullptr)
	{
		pMain->SendMessage(WM_COMMAND, m_nSaveMenuIDD);
		return;
	}
	// The nearest valid step from the saved one onwards.
	size_t i = 0;
	while (i < m_arrDlg.size() && m_arrDlg[i].get() != pDlg)
		++i;
	while (i < m_arrDlg.size() && !m_arrDlg[i]->IsValid())
		++i;
	if (i < m_arrDlg.size())
		pMain->SendMessage(WM_COMMAND, m_arrDlg[i]->GetMenuID());
}

void CGeneralBaseStd::HideCurrentDialog()
{
	if (m_pCurrentDlg != nullptr && m_pCurrentDlg->GetWindow() != nullptr)
		m_pCurrentDlg->GetWindow()->hide();
	m_pCurrentDlg = nullptr;
}

const std::vector<XTPMenuItem>& CGeneralBaseStd::GetInputMenu() const { return *m_pInputMenu; }

void CGeneralBaseStd::InsertInputMenu(CXTPCommandBars* pBars)
{
	if (pBars == nullptr || pBars->GetMenuBarControlCount() > 5)
		return;
	int nAt = 1;
	for (const XTPMenuItem& popup : *m_pInputMenu)
		pBars->InsertPopup(nAt++, popup);
}

void CGeneralBaseStd::Serialize(CArchive& ar)
{
	if (ar.IsStoring())
	{
		if (m_pCurrentDlg != nullptr)
			m_nSaveMenuIDD = m_pCurrentDlg->GetIDD();
		ar << (int)kVersion << (int)m_nSaveMenuIDD << m_bPressPin << (int)m_arrDlg.size();
		for (const auto& p : m_arrDlg)
			ar << (int)p->GetIDD() << (int)p->IsUsedFlag() << (int)p->IsErrorInclude();
		for (const auto& p : m_arrDlg)
			ar << (int)p->IsModifyData();
		return;
	}
	int nVersion = 0, nSave = 0, nPin = 0, n = 0;
	ar >> nVersion;
	if (nVersion < 0 || nVersion > kVersion)
		AfxThrowArchiveException(CArchiveException::badSchema, NULL, "input step state version");
	ar >> nSave >> nPin >> n;
	// Each step takes 12 bytes of records and 4 of modified flags.
	LONGLONG nMax = kMaxSteps;
	ULONGLONG left = 0;
	if (ar.GetBytesLeft(left) && (LONGLONG)(left / (nVersion > 0 ? 16 : 12)) < nMax)
		nMax = (LONGLONG)(left / (nVersion > 0 ? 16 : 12));
	ar.CheckCount(n, nMax);
	if (nVersion < 2 && nSave != -1 && (UINT)nSave != DRAWING_MODE_STEP)
		nSave = (int)ConvertResource((UINT)nSave);
	m_nSaveMenuIDD = (UINT)nSave;
	m_bPressPin = nPin;
	for (int i = 0; i < n; ++i)
	{
		int nIDD = 0, bUsed = 0, bError = 0;
		ar >> nIDD >> bUsed >> bError;
		if (nVersion < 2)
			nIDD = (int)ConvertResource((UINT)nIDD);
		if (CGeneralBaseDlg* p = GetDlgOfIDD((UINT)nIDD))
		{
			p->SetErrorInclude(bError);
			p->SetUsedFlag(bUsed);
		}
	}
	if (nVersion > 0)
		for (int i = 0; i < n; ++i)
		{
			int bModify = 0;
			ar >> bModify;
			if (i < (int)m_arrDlg.size())
				m_arrDlg[(size_t)i]->SetModifyData(bModify);
		}
}
