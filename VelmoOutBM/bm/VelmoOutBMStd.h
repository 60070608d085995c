#pragma once
// The bills of materials' manager: it owns the three workbook writers,
// their three dialogs and the cell format helper for the life of the
// document; each of them reaches the bridge, the input manager and the
// options through it.

#include <mfc/Afx.h>
#include <mfc/CmdTable.h>

#include <functional>

class CDataManage;
class CDararIzidurApp;
class CGeneralBaseStd;
class COptionStd;
class QWidget;
class CVelmoOutBMDlg;
class CVelmoBMXL;
class CVelmoOutNonDestructionDlg;
class CVelmoNonDestructionXL;
class CVelmoOutWeldChangeDlg;
class CVelmoWeldChangeXL;
class CVelmoOutBMFormat;

class CVelmoOutBMStd
{
public:
	CVelmoOutBMStd(CDataManage* pDataManage, CGeneralBaseStd* pGeneralBaseStd, COptionStd* pOptionStd);
	virtual ~CVelmoOutBMStd();
	CVelmoOutBMStd(const CVelmoOutBMStd&) = delete;
	CVelmoOutBMStd& operator=(const CVelmoOutBMStd&) = delete;

	CDararIzidurApp* GetBridgeApp() const { return m_pBridgeApp; }
	COptionStd* GetOptionStd() const { return m_pOptionStd; }
	CDataManage* GetDataManage() const { return m_pDataManage; }
	CVelmoBMXL* GetVelmoBMXL() const { return m_pBMXL; }
	CVelmoNonDestructionXL* GetVelmoNonDestructionXL() const { return m_pNonDestructionXL; }
	CVelmoWeldChangeXL* GetVelmoWeldChangeXL() const { return m_pWeldChangeXL; }
	CVelmoOutBMFormat* GetVelmoOutBMFormat() const { return m_pOutBMFormat; }
	CGeneralBaseStd* GetEntravoStd() const { return m_pInputStd; }
	CVelmoOutBMDlg* GetVelmoOutBMDlg() const { return m_pOutBMDlg; }
	CVelmoOutNonDestructionDlg* GetVelmoOutNonDesDlg() const { return m_pOutNonDesDlg; }
	CVelmoOutWeldChangeDlg* GetVelmoOutWeldChangeDlg() const { return m_pOutWeldChangeDlg; }
	QWidget* GetWnd() const { return m_pWnd; }
	void SetWnd(QWidget* pWnd) { m_pWnd = pWnd; }

	// The quantity outputs: the steel, paint and weld sheets once the
	// shear-connector step (30027) was shown, the general quantity,
	// inspection and man-hour workbooks once the last deck rebar step
	// (30069) was shown; each dialog modal over the main window.
	static constexpr UINT kQuantitySheetStep = 30027;
	static constexpr UINT kQuantityBookStep = 30069;
	const CCmdTable* GetCmdTable() const { return &m_cmdTable; }
	void OnGeneralQtyBook();

	// The circled sign of n: 1 to 15 circled digits, 16 to 41 circled
	// letters a to z; empty otherwise.
	static CString GetCircleText(long n);

	// An integer option of the drawing options by its key (such as
	// "REBAR_TABLE_OPT"); the document gives the reader, without it every
	// option reads 0.
	using OptionReader = std::function<long(const CString& szKey)>;
	void SetOptionReader(OptionReader fn) { m_fnOption = std::move(fn); }
	long GetDrawOption(const CString& szKey) const { return m_fnOption ? m_fnOption(szKey) : 0; }

	// Excel version the last workbook run read after opening its template.
	double m_dXLVersion = 0.0;
	CVelmoOutBMDlg* m_pOutBMDlg = nullptr;
	CVelmoBMXL* m_pBMXL = nullptr;
	CVelmoOutNonDestructionDlg* m_pOutNonDesDlg = nullptr;
	CVelmoNonDestructionXL* m_pNonDestructionXL = nullptr;
	CVelmoOutWeldChangeDlg* m_pOutWeldChangeDlg = nullptr;
	CVelmoWeldChangeXL* m_pWeldChangeXL = nullptr;
	CVelmoOutBMFormat* m_pOutBMFormat = nullptr;
	CDataManage* m_pDataManage;
	COptionStd* m_pOptionStd;
	CDararIzidurApp* m_pBridgeApp = nullptr;
	CGeneralBaseStd* m_pInputStd;
	CCmdTable m_cmdTable;
	QWidget* m_pWnd = nullptr;  // the window of the view's drawing
	OptionReader m_fnOption;

private:
	void CVelmoOutBMStdInit(CDataManage* pDataManage, CGeneralBaseStd* pGeneralBaseStd, COptionStd* pOptionStd);
	void CVelmoOutBMStdClose();
};
