#pragma once
// Process-wide state of the base drawing library: the configuration object
// that its drawing helpers read, and the CAD symbol store (the blocks of
// "QZCAD_Symbol.dxf"), filled once per process.

#include <mfc/Afx.h>

#include <DavaroGeo/DPoint.h>

class CDavaro;
class CDelvoOptionStd;
class CObInsert;

// The routine the point form of InsertQzCadBlock runs (the symbol block
// drawings fill it in with their own steps).
typedef CObInsert* (*QZCAD_INSERT_ROUTINE)(CDavaro* pDom, const CString& sName, CDPoint pos, double a, double b,
                                           int n);

class CQzBaseDrawStd
{
public:
	static CDelvoOptionStd* m_pDelvoOptionStd;
	// The symbol store (made on first use, lives for the process).
	static CDavaro* GetQzCadSymbolDom();
	// Whether the store has been filled from the symbol file in this process.
	static BOOL IsQzCadSymbolLoaded() { return m_bSymbolLoaded; }
	static void SetQzCadSymbolLoaded(BOOL b) { m_bSymbolLoaded = b; }
	// Whether the drawings use the CAD symbol blocks (the drawing options'
	// "QZCAD Block").
	static void SetUseQzCadBlock(BOOL b) { m_bUseQzCadBlock = b; }
	static BOOL IsUseQzCadBlock() { return m_bUseQzCadBlock; }

	// The name of the symbol block of rebar shape nShape (1 to 85):
	// "REBAR_SHAPE_<n>" for the detail view (nKind 0), "REBAR_SHAPE_<n>_<kind>"
	// for another view kind.  The symbol file holds no rebar blocks yet; a
	// block of that name placed in the store is drawn.
	static CString GetRebarSymbolName(long nShape, long nKind);
	// Inserts the store's block sName into pDom at pos with dScale (the
	// block is copied into pDom first).  FALSE when the store has no such
	// block: nothing is drawn.  The store is only read, so a worker may
	// insert while no thread changes the store.
	static BOOL InsertQzCadBlock(CDavaro* pDom, const CString& sName, const CDPoint& pos, double dScale);
	// The named block of the store inserted at the point with the scale a
	// and the rotation b (radians); null when the store lacks the block.  The
	// integer is handed on to the routine.
	static CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, CDPoint pos, double a, double b, int n);
	// The same at (x, y), with 0 as the integer.
	static CObInsert* InsertQzCadBlock(CDavaro* pDom, const CString& sName, double x, double y, double a, double b);
	// Replaces the routine of the point form (null restores the store's insert).
	static void SetInsertRoutine(QZCAD_INSERT_ROUTINE fn);

private:
	static BOOL m_bSymbolLoaded;
	static BOOL m_bUseQzCadBlock;
};
