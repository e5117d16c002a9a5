#include "accessibility.h"

#include "formcontrols.h"
#include "latelibraries.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <utility>

namespace {

// oleacc is loaded when accessibility first asks, not with the program,
// and with it oleaut32, whose strings the answers are.
struct Oleacc {
  decltype(&CreateStdAccessibleObject) createStandard = nullptr;
  decltype(&LresultFromObject) resultFromObject = nullptr;
  decltype(&SysAllocStringLen) allocString = nullptr;
};

const Oleacc* LoadOleacc() {
  static const Oleacc functions = [] {
    Oleacc found;
    HMODULE library = LoadSystemLibrary(L"oleacc.dll");
    found.createStandard = FunctionOf<decltype(found.createStandard)>(library, "CreateStdAccessibleObject");
    found.resultFromObject = FunctionOf<decltype(found.resultFromObject)>(library, "LresultFromObject");
    found.allocString =
        FunctionOf<decltype(found.allocString)>(LoadSystemLibrary(L"oleaut32.dll"), "SysAllocStringLen");
    return found;
  }();
  return functions.createStandard != nullptr && functions.resultFromObject != nullptr && functions.allocString != nullptr
             ? &functions
             : nullptr;
}

// The system's object for the control, with the name and value of its own.
// Everything else, the children included, is the system's.
class AnnotatedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to inner without an AddRef; the destructor gives it back.
  AnnotatedAccessible(IAccessible* inner, const AccessibleText& text) : inner_(inner), text_(text) {}
  AnnotatedAccessible(const AnnotatedAccessible&) = delete;
  AnnotatedAccessible& operator=(const AnnotatedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    // These three must answer with the wrapper itself: a client that got the inner object here
    // would read the system's name and value.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // IEnumVARIANT, IOleWindow and the like come from the system's object.
    return inner_->QueryInterface(iid, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return inner_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return inner_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return inner_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
    return inner_->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
  }

  // The same pattern serves the value below: the callback's text if Give delivers one, otherwise
  // whatever the system's object answers, its error codes included.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Give(child, text_.name, name) ? S_OK : inner_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Give(child, text_.value, value) ? S_OK : inner_->get_accValue(child, value);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return inner_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return inner_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return inner_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return inner_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return inner_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return inner_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return inner_->get_accHelp(child, help); }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return inner_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return inner_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return inner_->get_accFocus(child); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return inner_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return inner_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return inner_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return inner_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return inner_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    return inner_->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return inner_->accDoDefaultAction(child); }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return inner_->put_accName(child, name); }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return inner_->put_accValue(child, value);
  }

 private:
  // Private, so that the object can be ended only by Release and cannot be put on the stack.
  ~AnnotatedAccessible() { inner_->Release(); }

  // Puts the control's own text into Out, for the control itself only.
  static bool Give(const VARIANT& child, const std::function<std::optional<std::wstring>()>& source, BSTR* out) {
    if (out == nullptr || !source || child.vt != VT_I4 || child.lVal != CHILDID_SELF) return false;
    const std::optional<std::wstring> text = source();
    if (!text) return false;
    // An annotated object is made only once oleacc is loaded.
    *out = LoadOleacc()->allocString(text->data(), static_cast<UINT>(text->size()));
    return *out != nullptr;
  }

  IAccessible* inner_;
  // A copy, because a client may hold this object after the control is gone and AnnotatedProc has
  // deleted the original. What the callbacks capture must therefore bear being used that late.
  AccessibleText text_;
  // Starts at 1 for the creator, which AnnotatedProc drops once the result is made.
  ULONG references_ = 1;
};

LRESULT CALLBACK AnnotatedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR data) {
  auto* text = reinterpret_cast<AccessibleText*>(data);
  // The object id is compared as 32 bits: OBJID_CLIENT is -4, but in a 64-bit process it may
  // arrive as 0x00000000FFFFFFFC, which would not equal -4 without the cast. Other object ids,
  // such as those of scroll bars, pass to the default handling, and oleacc is not loaded for them.
  const Oleacc* oleacc = message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT ? LoadOleacc() : nullptr;
  if (oleacc != nullptr) {
    IAccessible* inner = nullptr;
    if (SUCCEEDED(oleacc->createStandard(control, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&inner)))) {
      auto* annotated = new AnnotatedAccessible(inner, *text);
      // wParam has to be passed on as it came with the message. The call takes its own reference
      // to the object, so releasing ours right after leaves it alive for the client.
      const LRESULT result = oleacc->resultFromObject(__uuidof(IAccessible), wParam, annotated);
      annotated->Release();
      return result;
    }
  }
  // The last message a window gets, so the text can go now. The subclass is removed first, so that
  // no later call can reach the deleted pointer; the message itself still travels on below.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(control, AnnotatedProc, id);
    delete text;
  }
  // Also reached when oleacc is missing or could not create the standard object, so the control
  // then answers WM_GETOBJECT as it would without the subclass.
  return DefSubclassProc(control, message, wParam, lParam);
}

// The UI Automation property that makes a control a live region, and its
// Polite value: Debian's mingw headers have neither.
constexpr GUID kLiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr GUID kAccPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kAccPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr int kLivePolite = 1;

// Runs Use with the accessibility runtime's property services; returns
// false where there are none.
template <typename Use>
bool WithPropServices(Use use) {
  IAccPropServices* services = nullptr;
  if (FAILED(CreateComObject(kAccPropServicesClass, kAccPropServicesInterface, reinterpret_cast<void**>(&services)))) {
    return false;
  }
  const bool done = use(*services);
  services->Release();
  return done;
}

}  // namespace

bool MarkLiveRegion(HWND control) {
  return WithPropServices([control](IAccPropServices& services) {
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = kLivePolite;
    return SUCCEEDED(
        services.SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, value));
  });
}

void ClearLiveRegion(HWND control) {
  WithPropServices([control](IAccPropServices& services) {
    // ClearHwndProps takes an array of properties with its length, here one element. The window,
    // object and child ids must be those given to SetHwndProp, or the mark would stay.
    MSAAPROPID property = kLiveSettingProperty;
    return SUCCEEDED(services.ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1));
  });
}

void AnnotateAccessible(HWND control, AccessibleText text) {
  // The heap copy passes to the subclass and is deleted at WM_NCDESTROY. SetWindowSubclass works
  // only on the thread that owns the control.
  SetWindowSubclass(control, AnnotatedProc, 0, reinterpret_cast<DWORD_PTR>(new AccessibleText(std::move(text))));
}

std::wstring CaptionBefore(HWND control) {
  // The previous sibling in z-order, which for child controls is the one created just before. A
  // control inserted between caption and control would thus supply the name instead; the first
  // sibling has none and gives an empty text.
  HWND caption = GetWindow(control, GW_HWNDPREV);
  return caption != nullptr ? TextOf(caption) : std::wstring();
}

bool ScreenReaderRuns() {
  BOOL running = FALSE;
  // A failed query counts as no screen reader.
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}
