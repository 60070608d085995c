#pragma once
// The bearing catalogue dialog.  The caller names the folder of the
// catalogue items and the catalogue and direction to open ("<catalogue>_
// <direction>"), hands a record carrying the direction code and runs the
// dialog modally.  On OK the record holds the bearing's capacity (tonnes),
// plan width and plan length (mm), height (mm) and two catalogue numbers.
// Without the makers' files the person types the four values; the catalogue
// numbers stay 0.

#include <mfcwnd/Dialog.h>

// One bearing of a catalogue.
struct CBearingData
{
	// Direction code of the catalogue: 0 fixed, 1 along the bridge, 2 across,
	// 3 both ways.
	int m_nDirection = 0;
	double m_dForce = 0.0;  // capacity, tonnes
	double m_dWidth = 0.0;  // plan width, mm
	double m_dLength = 0.0; // plan length, mm
	double m_dHeight = 0.0; // bearing height, mm
	// The catalogue's row of the bearing and its product number.
	int m_nIndex = 0;
	int m_nCode = 0;
};

// Where a catalogue's items are found.
class CDBBase
{
public:
	virtual ~CDBBase() = default;
	void SetItemPath(const CString& sPath) { m_sItemPath = sPath; }
	CString GetItemPath() const { return m_sItemPath; }
	void SetOpenFileInfo(const CString& sInfo) { m_sOpenFileInfo = sInfo; }
	CString GetOpenFileInfo() const { return m_sOpenFileInfo; }

private:
	CString m_sItemPath;
	CString m_sOpenFileInfo;
};

class CDlgBearingDB : public CDialog, public CDBBase
{
public:
	enum { IDD = 21300 };
	enum : UINT
	{
		IDC_EDIT_FORCE = 21301,
		IDC_EDIT_WIDTH = 21302,
		IDC_EDIT_LENGTH = 21303,
		IDC_EDIT_HEIGHT = 21304,
		IDC_STATIC_INFO = 21305
	};

	explicit CDlgBearingDB(CWnd* pParent = nullptr);

	// The record the dialog fills on OK (not owned).
	void SetBearing(CBearingData* pData) { m_pData = pData; }
	CBearingData* GetBearing() const { return m_pData; }
	// The standard height of the shoe seat the catalogue heights stand on.
	void SetStdHeightShoeSeat(double dHeight) { m_dStdHeightShoeSeat = dHeight; }
	double GetStdHeightShoeSeat() const { return m_dStdHeightShoeSeat; }

	// The values shown; OK writes them into the record.
	double m_dForce = 0.0;
	double m_dWidth = 0.0;
	double m_dLength = 0.0;
	double m_dHeight = 0.0;

protected:
	BOOL OnInitDialog() override;
	void DoDataExchange(CDataExchange* pDX) override;
	// A value at or below 0 is refused and the dialog stays open.
	void OnOK() override;

private:
	CBearingData* m_pData = nullptr;
	double m_dStdHeightShoeSeat = 0.0;
};
