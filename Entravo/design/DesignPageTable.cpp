#include "Entravo/design/DesignPageTable.h"

#include "Entravo/design/DesignBoltPage.h"
#include "Entravo/design/DesignDeductPage.h"
#include "Entravo/design/DesignLiveLoadPage.h"
#include "Entravo/design/DesignMemberPage.h"
#include "Entravo/design/DesignQtyPage.h"
#include "Entravo/design/DesignRolledSteelPages.h"
#include "Entravo/design/DesignScallopPage.h"
#include "Entravo/design/DesignSteelPage.h"
#include "Entravo/design/DesignStudPage.h"
#include "Entravo/design/DesignUWeightPage.h"
#include "Entravo/design/DesignWeldPage.h"
#include "Entravo/design/DesignFrictionCoeffPage.h"
#include "Entravo/design/DesignMaterialPage.h"
#include "Entravo/design/DesignPage.h"
#include "Entravo/design/DesignPrestressOptionPage.h"
#include "Entravo/design/DesignPrestressPage.h"
#include "Entravo/framework/GeneralBaseDlg.h"
#include "Entravo/framework/StackedPage.h"
#include "Entravo/framework/StepTemplate.h"

#include <mfcwnd/DialogTemplate.h>

namespace DesignPages
{
const char* const kGroupDesign = "설계조건";
const char* const kGroupSection = "형강제원";

namespace
{
// Page size in dialog units.
constexpr int kPageWidth = 377;
constexpr int kPageHeight = 274;

template <class TPage>
TStackedPage* MakeTablePage(CDataManage* pData, CWnd*)
{
	return new TPage(pData);
}

TStackedPage* MakeDesignPage(CDataManage* pData, CWnd* pDialog) { return new CDesignPage(pData, pDialog); }
TStackedPage* MakeMaterialPage(CDataManage* pData, CWnd* pDialog) { return new CDesignMaterialPage(pData, pDialog); }
TStackedPage* MakePrestressOptionPage(CDataManage* pData, CWnd* pDialog)
{
	return new CDesignPrestressOptionPage(pData, pDialog);
}
TStackedPage* MakePrestressPage(CDataManage* pData, CWnd*) { return new CDesignPrestressPage(pData, nullptr); }
TStackedPage* MakeFrictionCoeffPage(CDataManage* pData, CWnd*) { return new CDesignFrictionCoeffPage(pData, nullptr); }

const PageRow kRows[] = {
    {12103, kGroupDesign, "기본조건", false, MakeDesignPage},
    {12095, kGroupDesign, "부재설정", false, MakeTablePage<CDesignMemberPage>},
    {12096, kGroupDesign, "재료물리상수", false, MakeMaterialPage},
    {12094, kGroupDesign, "PS강재설정", true, MakePrestressOptionPage},
    {12082, kGroupDesign, "단위중량", false, MakeTablePage<CDesignUWeightPage>},
    {12102, kGroupDesign, "집계설정", false, MakeTablePage<CDesignQtyPage>},
    {12099, kGroupDesign, "공제설정", false, MakeTablePage<CDesignDeductPage>},
    {12081, kGroupDesign, "용접설정", false, MakeTablePage<CDesignWeldPage>},
    {12092, kGroupDesign, "스켈럽설정", false, MakeTablePage<CDesignScallopPage>},
    {12084, kGroupDesign, "강재제원", false, MakeTablePage<CDesignSteelPage>},
    {12093, kGroupDesign, "PS강재제원", true, MakePrestressPage},
    {12098, kGroupDesign, "마찰계수", true, MakeFrictionCoeffPage},
    {12101, kGroupDesign, "볼트제원", false, MakeTablePage<CDesignBoltPage>},
    {12083, kGroupDesign, "스터드제원", false, MakeTablePage<CDesignStudPage>},
    {12097, kGroupDesign, "활하중제원", false, MakeTablePage<CDesignLiveLoadPage>},
    {12086, kGroupSection, "등변  ㄱ형강", false, MakeTablePage<CDesignLSteelPage>},
    {12085, kGroupSection, "부등변ㄱ형강", false, MakeTablePage<CDesignUnequalLSteelPage>},
    {12090, kGroupSection, "ㄷ형강", false, MakeTablePage<CDesignCSteelPage>},
    {12089, kGroupSection, "CT형강", false, MakeTablePage<CDesignCTSteelPage>},
    {12087, kGroupSection, "I 형강", false, MakeTablePage<CDesignISteelPage>},
    {12088, kGroupSection, "H 형강", false, MakeTablePage<CDesignHSteelPage>},
};
}  // namespace

const PageRow* Rows() { return kRows; }
int RowCount() { return (int)(sizeof(kRows) / sizeof(kRows[0])); }

const PageRow* FindRow(UINT nID)
{
	for (const PageRow& row : kRows)
		if (row.nID == nID)
			return &row;
	return nullptr;
}

void RegisterGridPageTemplate(UINT nIDD)
{
	AfxRegisterTemplateOnce({.nIDD = nIDD,
	                         .cx = kPageWidth,
	                         .cy = kPageHeight,
	                         .style = WS_CHILD,
	                         .items = {{IDC_GRID, "MFCGridCtrl", "", 0, 0, kPageWidth, kPageHeight, WS_TABSTOP}}});
}
}
