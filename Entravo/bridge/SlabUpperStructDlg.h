#pragma once
// "슬래브 상부 구조물": the section of every barrier and median record of the
// deck (D1, W1 to W5 across the wall from left to right, H1 to H3 stacked),
// with shape buttons for the focused record and a mirror onto the other
// side.  Every button and grid edit changes the records at once; the
// defaults work without a window (the slab step applies them).

#include "Entravo/framework/GridPopupDlg.h"

class CDararIzidurApp;
class CDataManage;
class CCentSeparation;
class CDavaro;
class CDavaroView;

class CSlabUpperStructDlg : public CGridPopupDlg
{
public:
	enum { IDD = 12032 };

	CSlabUpperStructDlg();
	~CSlabUpperStructDlg() override;

	void SetBridge(CDararIzidurApp* pBridge) { m_pBridge = pBridge; }
	void SetDataManage(CDataManage* pDataManage) { m_pDataManage = pDataManage; }

	// Default shapes for every record.
	void SetDataDefault();
	void SetDataInit();
	void SetDataSave();
	void DrawPreview(BOOL bZoom);

	// The shapes of one record (by its index); the widths follow the length
	// of its transverse segment.
	void SetMedianShape(long nRecord);
	void SetRectangleShape(long nRecord);
	void SetRailBaseShape(long nRecord);
	// Copies the record mirrored onto the first record (from the right
	// half) or the last one (from the left half).
	void MirrorRecord(long nRecord);

	void OnButtonDefault();
	void OnButtonRectangle();
	void OnButtonMedian();
	void OnButtonRailBase();
	void OnButtonMirror();
	void OnCellChangedData(NMHDR* pNotifyStruct, LRESULT* result);
	void OnRowChanged(NMHDR* pNotifyStruct, LRESULT* result);

	CDavaro* GetDavaro() const;
	CDavaroView* GetView() const { return m_pView; }
	// The record of the focused row (row 1 when no row has the focus).
	long GetFocusRecord() const;

	// Round(x, 0) lowered to a multiple of 10 unless it ends in 5.
	static double RoundWidth(double x);

protected:
	BOOL OnInitDialog() override;
	void OnOK() override;

	DECLARE_MESSAGE_MAP()

private:
	// The record's transverse segment, its length at the first cross-member
	// Bx, and whether it lies in the left half of the segments.
	long SegmentOf(long nRecord) const;
	double SegmentWidth(long nRecord) const;
	BOOL IsLeftHalf(long nRecord) const;
	CCentSeparation* Record(long nRecord) const;

	CDararIzidurApp* m_pBridge = nullptr;
	CDataManage* m_pDataManage = nullptr;
	CDavaroView* m_pView = nullptr;
};
