/*
 * Creates the workbook writers, their dialogs and the format helper, binds the output commands to
 * them and to the input manager's sheets, and takes the parts down again. The constructor runs the
 * init method first, then fills the command table with pairs of a handler and an enable test.
 * Handlers look up their dialog or sheet when the command comes, not when it is bound. The close
 * method waits for the writers before it deletes a part.
 */
#include "VelmoOutBM/bm/VelmoOutBMStd.h"

#include "VelmoOutBM/bm/VelmoOutBMDlg.h"
#include "VelmoOutBM/bm/VelmoOutBMFormat.h"
#include "VelmoOutBM/deck/VelmoBMXL.h"
#include "VelmoOutBM/weldtest/VelmoOutNonDestructionDlg.h"
#include "VelmoOutBM/weldtest/VelmoWeldTestWriters.h"

#include "Entravo/framework/GeneralBaseStd.h"
#include "Entravo/quantity/BMOutSheet.h"
#include "Entravo/quantity/PaintOutSheet.h"
#include "Entravo/quantity/WeldOutSheet.h"
#include "VelmoData/bridge/DataManage.h"

#include <mfcwnd/AfxMsg.h>
#include <mfcwnd/CmdTarget.h>

namespace
{
const char* const kCircleSigns[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫", "⑬", "⑭", "⑮",
	"ⓐ", "ⓑ", "ⓒ", "ⓓ", "ⓔ", "ⓕ", "ⓖ", "ⓗ", "ⓘ", "ⓙ", "ⓚ", "ⓛ", "ⓜ", "ⓝ", "ⓞ", "ⓟ", "ⓠ", "ⓡ", "ⓢ", "ⓣ", "ⓤ",
	"ⓥ", "ⓦ", "ⓧ", "ⓨ", "ⓩ"};
// 15 digits and 26 letters make 41; GetCircleText bounds n by this count, so a sign appended to
// the table is reachable without another edit.
constexpr long kCircleSignCount = sizeof(kCircleSigns) / sizeof(kCircleSigns[0]);
}  // namespace

CVelmoOutBMStd::CVelmoOutBMStd(CDataManage* pDataManage, CGeneralBaseStd* pGeneralBaseStd, COptionStd* pOptionStd)
	: m_pDataManage(pDataManage), m_pOptionStd(pOptionStd), m_pInputStd(pGeneralBaseStd)
{
	CVelmoOutBMStdInit(pDataManage, pGeneralBaseStd, pOptionStd);
	// An output may be chosen once the step whose data it writes was shown.
	auto after = [this](UINT nStep) {
		// nStep is copied because the returned lambda lives on in the command table. Without an
		// input manager the command stays disabled.
		return [this, nStep](CCmdUI* pCmdUI) { pCmdUI->Enable(m_pInputStd != nullptr && m_pInputStd->IsEnableDialog(nStep)); };
	};
	// A quantity sheet of the input manager, opened on its table flags.
	auto sheet = [this](auto getSheet, long nTableFlag) {
		return [this, getSheet, nTableFlag](UINT) {
			if (m_pInputStd != nullptr)
				(m_pInputStd->*getSheet)()->Create(AfxGetMainWnd(), nTableFlag, 0, 0);
		};
	};
	// A book's dialog, run modally over the main window.
	auto modal = [this](auto pDlg) {
		// pDlg is a pointer to a member, not the dialog itself, so each command reads the member's
		// present value and does nothing while it is null.
		return [this, pDlg](UINT) {
			if (this->*pDlg == nullptr)
				return;
			(this->*pDlg)->m_pParentWnd = AfxGetMainWnd();
			(this->*pDlg)->DoModal();
		};
	};
	m_cmdTable.On(ID_GENERAL_QTY_BOOK, [this](UINT) { OnGeneralQtyBook(); }, after(kQuantityBookStep));
	m_cmdTable.On(ID_STEEL_SHEET, sheet(&CGeneralBaseStd::GetBMOutSheet, 0x3F800613), after(kQuantitySheetStep));
	m_cmdTable.On(ID_NDT_BOOK, modal(&CVelmoOutBMStd::m_pOutNonDesDlg), after(kQuantityBookStep));
	m_cmdTable.On(ID_MANHOUR_BOOK, modal(&CVelmoOutBMStd::m_pOutWeldChangeDlg), after(kQuantityBookStep));
	m_cmdTable.On(ID_PAINT_SHEET, sheet(&CGeneralBaseStd::GetPaintOutSheet, 1927), after(kQuantitySheetStep));
	m_cmdTable.On(ID_WELD_SHEET, sheet(&CGeneralBaseStd::GetWeldOutSheet, 49), after(kQuantitySheetStep));
}

CVelmoOutBMStd::~CVelmoOutBMStd()
{
	CVelmoOutBMStdClose();
}

void CVelmoOutBMStd::CVelmoOutBMStdInit(CDataManage* pDataManage, CGeneralBaseStd* pGeneralBaseStd,
	COptionStd* pOptionStd)
{
	m_pDataManage = pDataManage;
	m_pInputStd = pGeneralBaseStd;
	m_pOptionStd = pOptionStd;
	m_pBridgeApp = pDataManage ? pDataManage->GetBridge() : nullptr;
	// Each part gets this while the members assigned further down are still null, so a part's
	// constructor must not fetch a sibling made later.
	m_pOutBMDlg = new CVelmoOutBMDlg(this);
	m_pBMXL = new CVelmoBMXL(this);
	m_pOutBMFormat = new CVelmoOutBMFormat(this);
	m_pOutNonDesDlg = new CVelmoOutNonDestructionDlg(this);
	m_pNonDestructionXL = new CVelmoNonDestructionXL(this);
	m_pOutWeldChangeDlg = new CVelmoOutWeldChangeDlg(this);
	m_pWeldChangeXL = new CVelmoWeldChangeXL(this);
	m_dXLVersion = 0.0;
}

void CVelmoOutBMStd::OnGeneralQtyBook()
{
	if (m_pOutBMDlg == nullptr)
		return;
	m_pOutBMDlg->m_pParentWnd = AfxGetMainWnd();
	m_pOutBMDlg->DoModal();
}

void CVelmoOutBMStd::CVelmoOutBMStdClose()
{
	// A workbook still being written reads the format helper, the bridge and
	// its dialog's window: let every run end before anything goes.
	CBMBookWorker* const pWriters[] = {m_pBMXL, m_pNonDestructionXL, m_pWeldChangeXL};
	for (CBMBookWorker* pWriter : pWriters)
		if (pWriter != nullptr)
			pWriter->WaitForWork();
	// Each pointer is nulled after its delete, so a second call finds only nulls: the wait loop
	// skips them and delete on null does nothing.
	delete m_pOutBMDlg;
	m_pOutBMDlg = nullptr;
	delete m_pBMXL;
	m_pBMXL = nullptr;
	delete m_pOutBMFormat;
	m_pOutBMFormat = nullptr;
	delete m_pOutNonDesDlg;
	m_pOutNonDesDlg = nullptr;
	delete m_pNonDestructionXL;
	m_pNonDestructionXL = nullptr;
	delete m_pOutWeldChangeDlg;
	m_pOutWeldChangeDlg = nullptr;
	delete m_pWeldChangeXL;
	m_pWeldChangeXL = nullptr;
}

CString CVelmoOutBMStd::GetCircleText(long n)
{
	// n counts from 1: 16 reads index 15, the circled a, and 41 reads index 40, the last sign.
	if (n < 1 || n > kCircleSignCount)
		return CString();
	return kCircleSigns[n - 1];
}
