#pragma once
// Object-snap search on a worker thread: the view hands it the mouse point
// and reads the snapped point when the job has finished.  The drawing must
// not change while the job runs.

#include <mfc/ThreadWork.h>

#include <Davaro/Davaro.h>

class CDavaroView;

class CMagnetThread : public CThreadWork
{
public:
	CMagnetThread() {}
	// A copy takes the settings and the last result, never a running job.
	CMagnetThread(const CMagnetThread& s);
	CMagnetThread& operator=(const CMagnetThread& s);
	~CMagnetThread() override;

	void SetDavaroView(CDavaroView* pView) { m_pView = pView; }
	CDavaroView* GetDavaroView() const { return m_pView; }
	// Drawing point, tolerance in drawing units and snap bits of the search.
	void SetSearch(const CVector& vPos, double dTol, long nBits);
	CVector GetPosition() const { return m_vPos; }
	CDPoint GetSnapPoint() const { return m_ptSnap; }
	long GetSnapKind() const { return m_nSnapKind; }

	UINT DoWork() override;

private:
	CDavaroView* m_pView = nullptr;
	CVector m_vPos;
	double m_dTol = 0.0;
	long m_nBits = 0;
	CDPoint m_ptSnap;
	long m_nSnapKind = 0;
};
