#pragma once
// A list in icon view of numbered rebar shapes: each item shows the CAD
// symbol block of its shape as a thumbnail labelled "Type %d".  The list
// shows placeholders at once; a worker renders the thumbnails off screen
// one by one and hands each to the GUI thread, which puts it in place.
//
// The thumbnails of a size class (width 80, any other width) live in one
// shared store: a second list of the same class filled while the store
// exists shows its pictures without rendering again.  A list keeps the
// store it shows alive; the destruction of any list empties both class
// slots, so the next fill of either class makes (and renders) a new store.

#include <mfcwnd/CommonControls.h>

#include <atomic>
#include <memory>

class CShapeThumbStore;

class CShapeThumbListCtrl : public CListCtrl
{
public:
	static constexpr int kDefaultSize = 80;
	// The width of the large size class.
	static constexpr int kLargeClassWidth = 80;

	CShapeThumbListCtrl();
	// Stops the worker (it ends after the thumbnail in hand) and waits for it.
	~CShapeThumbListCtrl() override;

	// Items for the shapes nFirst to nLast with thumbnails of nWidth x
	// nHeight pixels; a new store of the size class starts the worker.
	void FillTypes(int nFirst, int nLast, int nWidth, int nHeight);
	// The worker's step: renders the next thumbnail of the store; TRUE when
	// nothing is left to do.  pOwner is the worker calling it.
	BOOL RenderNextThumb(const void* pOwner);
	// Whether the worker is still making thumbnails.
	BOOL IsRendering() const;
	// Waits until the worker is done and the thumbnails it handed over are
	// in place (GUI thread).
	void WaitForThumbnails();

	int GetThumbWidth() const { return m_nWidth; }
	int GetThumbHeight() const { return m_nHeight; }
	// Thumbnails rendered in the process so far (every list).
	static long GetRenderedCount();

private:
	class CThumbWorker;
	// The list's window went away before the list (a closing dialog).
	void NoteWindowGone() { m_pWindowGone->store(true); }

	std::unique_ptr<CThumbWorker> m_pWorker;
	std::shared_ptr<CShapeThumbStore> m_pStore;     // the store shown
	std::shared_ptr<CShapeThumbStore> m_pWorkStore; // the store the worker renders
	std::shared_ptr<std::atomic<bool>> m_pWindowGone;
	// Posts from the worker hold it weakly: a list that is gone gets none.
	std::shared_ptr<CShapeThumbListCtrl*> m_pSelf;
	std::atomic<int> m_nItemCount{0};
	std::atomic<int> m_nPosted{0};
	int m_nWidth = kDefaultSize;
	int m_nHeight = kDefaultSize;
	// The worker's copies, set before it starts: the size it renders and
	// the button face, transparent in the thumbnails.
	int m_nWorkWidth = kDefaultSize;
	int m_nWorkHeight = kDefaultSize;
	unsigned m_nFaceColor = 0;
};
