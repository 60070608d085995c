#pragma once
// Step 30055 "VelmoDeck 기초설정": the deck-wide reinforcement settings on
// five tabs of one grid: the design environment, the anchorage and lap
// lengths by bar size, the unit mass and section of the twelve bars and the
// correction factors of the length formulas.  Every cell is bound to a
// field of the deck data (one to the bridge's cross-beam haunch switch);
// the step regenerates no bars and its preview is empty.

#include "Entravo/bridge/InstallAtBlockoutDlg.h"
#include "Entravo/framework/GeneralBaseDlg.h"

#include <XvGrid/GridCtrlMng.h>
#include <Xtreme/XTControls.h>

#include <functional>
#include <optional>
#include <vector>

class CRimvoData;
class CDararIzidurApp;

class CDeckBasicDataDlg : public CGeneralBaseDlg
{
public:
	enum { IDD = 12124 };
	static constexpr UINT IDC_TAB = 13111;
	static constexpr long kBars = 12;
	static constexpr const char* kTabEnv = "설계 환경";
	static constexpr const char* kTabSettle = "철근 정착장";
	static constexpr const char* kTabJoint = "철근 이음장";
	static constexpr const char* kTabRebarInfo = "철근 단위 중량 및 단면적";
	static constexpr const char* kTabFactor = "철근 정착, 이음 보정 계수";
	// The cover and spacing the formula layouts start from (mm).
	static constexpr double kCoverDefault = 100.0;
	static constexpr double kCTCDefault = 125.0;

	explicit CDeckBasicDataDlg(CWnd* pParent = nullptr);

	void OnPreInitDialog() override;
	void SetDataInit() override;
	void SetDataSave() override;
	void SetDataDefault() override;
	void DrawInputDavaroView(BOOL bZoomAll) override;
	BOOL IsValid() override { return TRUE; }
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result) override;
	void OnCellChanged(NMHDR* pNotifyStruct, LRESULT* result) override;
	BOOL PreTranslateMessage(MSG* pMsg) override;

	LRESULT OnSelchangingTab(WPARAM wParam, LPARAM lParam);
	LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam);

	void SetGridTitle();
	void SizeGridToCells();
	void SetGridTitleEnv();
	void SetGridTitleSettle();
	void SetGridTitleJoint();
	void SetGridTitleRebarInfo();
	void SetGridTitleFactor();
	void SetDataDefaultEnv();
	void SetDataDefaultSettle();
	void SetDataDefaultJoint();

	// Default anchorage (types 0 to 4) and lap (types 0 to 6) lengths of bar
	// nDia (0 = D10 ... 11 = D51) in mm, by the deck's strengths and
	// correction factors; 0 outside the tables or without a strength.
	double GetLengthSettle(long nDia, long nType) const;
	double GetLengthJoint(long nDia, long nType) const;
	// What the length rules read: the bar size (mm) and the deck's fy and
	// fck (kgf/cm²); none for a bar or a type (of nTypes) out of range or a
	// deck without strengths.
	struct LengthInputs
	{
		double d;
		double F;
		double C;
	};
	std::optional<LengthInputs> GetLengthInputs(long nDia, long nType, long nTypes) const;
	CString GetCurTabTitle() const;

	static const char* GetBarLabel(long nDia);
	static double GetBarDia(long nDia);

	CGridCtrlMng& GetGrid() { return m_Grid; }
	CXTTabCtrl& GetTab() { return m_ctlTab; }
	double m_dCover = kCoverDefault;
	double m_dCTC = kCTCDefault;

protected:
	void DoDataExchange(CDataExchange* pDX) override;
	DECLARE_MESSAGE_MAP()

private:
	// A number cell the step checks itself on saving: a text that is no
	// number, or a value below the cell's least, keeps the value it had.
	struct NumberCell
	{
		int nRow;
		int nCol;
		double* pValue;
		double dLeast;
		BOOL bLeastIncluded;
	};
	CRimvoData* Deck() const;
	CDararIzidurApp* Bridge() const;
	void AddNumber(int nRow, int nCol, double* pValue, UINT nFormat, int nDec, double dLeast, BOOL bLeastIncluded);
	void AddLengthFormulaRows(int nRow, long nCols);
	// A length table's defaults: each stored length its rule's length in
	// whole 10 mm, and the formula layout's cover and spacing.
	void DefaultLengths(int nTypes, const std::function<double&(long nBar, int nType)>& stored,
		double (CDeckBasicDataDlg::*rule)(long nDia, long nType) const);
	// The bar rows of a length table (anchorage or lap) from nFirstRow on,
	// nTypes lengths a bar: the stored lengths as typed (nDec decimals), or
	// in the formula layout the texts formulaText gives, with the cover and
	// spacing rows under them; then the grid's size.
	void AddLengthRows(int nFirstRow, int nTypes, int nDec, const std::function<double&(long nBar, int nType)>& stored,
		const std::function<CString(long nBar, int nType)>& formulaText);
	// The list cells of the deck's int fields work on long copies.
	void CopyListsFromDeck();
	void CopyListsToDeck();
	BOOL IsFormulaLayout() const;

	CGridCtrlMng m_Grid;
	CXTTabCtrl m_ctlTab;
	CDialogInstallMainAtBlockout m_dlgMainAtBlockout;
	CDialogInstallDistriAtBlockout m_dlgDistriAtBlockout;
	std::vector<NumberCell> m_arrNumber;
	long m_nQtyBasis = 0;
	long m_nRoundJoint = 0;
	long m_nPrecastPanel = 0;
	long m_nMainAtBlockout = 1;    // list index: 0 "설치", 1 "미설치"
	long m_nDistriAtBlockout = 1;
};
