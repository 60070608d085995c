#pragma once
// Small helper types of the drawing library: list terms of the layer and
// text lists, the drawing tools' state words, the file reader and writer
// object, the saved drawing state and the 3-D entity map.

#include "Davaro/Davaro.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDavaroView;

class CLayerTerm
{
public:
	CLayerTerm() {}
	CLayerTerm(const CString& name, long nPos) : m_sName(name), m_nPos(nPos) {}
	virtual ~CLayerTerm() {}
	CString m_sName;
	long m_nPos = 0;
};

class CTextTerm : public CLayerTerm
{
public:
	CTextTerm() {}
	CTextTerm(const CString& name, long nPos) : CLayerTerm(name, nPos) {}
	long m_nValue1 = 0;
	long m_nValue2 = 0;
};

struct MARKUP_LISTITEM
{
	CString m_sText;
	long m_nValue1 = 0;
	long m_nValue2 = 0;
};

// State of a drawing tool of the view; the default command input does nothing.
class CDrawTool
{
public:
	CDrawTool() {}
	explicit CDrawTool(long nTool) : m_nTool(nTool) {}
	virtual ~CDrawTool() {}
	virtual void OnCommandInput(CDavaroView*, const CString&) {}
	long m_nTool = 0;
	long m_nStep = 0;
	long m_nFlags = 0;
	long m_nCount = 0;
	long m_nX = 0, m_nY = 0;
};

class CDrawToolNormal : public CDrawTool
{
public:
	CDrawToolNormal() {}
	explicit CDrawToolNormal(long nTool) : CDrawTool(nTool) {}
	long m_nSelect = 0, m_nSnap = 0, m_nDrag = 0;
	long m_nX2 = 0, m_nY2 = 0, m_nReserved = 0;
};

// Reads and writes drawing files and keeps the last error text.
class CDwgReadWrite
{
public:
	BOOL Write(CDavaro& dom, const CString& sFile, long nVer = 1);
	// 0 when the file cannot be read.
	long Read(CDavaro& dom, const CString& sFile, CStringArray* pNames = nullptr);
	CString GetLastError() const { return m_sLastError; }

private:
	CString m_sLastError;
	long m_nVer = 1;
};

// The complete drawing state (scale, styles, text and dimension settings,
// current and base points) saved from a drawing and put back later.
class CDavaroStateElement
{
public:
	CDavaroStateElement() {}
	explicit CDavaroStateElement(const CDavaro& dom) { Save(dom); }
	// A copy restores the same state as its source, each on its own.
	CDavaroStateElement(const CDavaroStateElement& src);
	CDavaroStateElement& operator=(const CDavaroStateElement& src);
	void Save(const CDavaro& dom);
	void Restore(CDavaro& dom) const;

private:
	std::unique_ptr<CDavaro> m_pState;
	CVector m_vCur;
	CVector m_vBase;
};

// The 3-D entities of a model, by list and by name, with a flag word.
class CObVector3dMap
{
public:
	void SetFlag(long nBit, BOOL bOn)
	{
		const DWORD m = DWORD(1) << (static_cast<unsigned long>(nBit) % 32);
		m_dwFlag = bOn ? (m_dwFlag | m) : (m_dwFlag & ~m);
	}
	DWORD GetFlag(long nBit) const { return m_dwFlag & (DWORD(1) << (static_cast<unsigned long>(nBit) % 32)); }
	void SetFlagSrc(DWORD dw) { m_dwFlag = dw; }
	void SetParent(CDavaroBase* p) { m_pParent = p; }
	CDavaroBase* GetParent() const { return m_pParent; }
	// Takes ownership; a name already used is replaced in the name map.
	CObVector3d* Add(const CString& name, CObVector3d* p);
	std::vector<std::unique_ptr<CObVector3d>>& GetVector3dList() { return m_List; }
	std::map<std::string, CObVector3d*>& GetVector3dMap() { return m_Map; }

private:
	DWORD m_dwFlag = 0;
	CDavaroBase* m_pParent = nullptr;
	std::vector<std::unique_ptr<CObVector3d>> m_List;
	std::map<std::string, CObVector3d*> m_Map;
};
