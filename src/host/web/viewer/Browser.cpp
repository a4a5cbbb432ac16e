#include "host/web/viewer/Browser.h"

#include "host/web/viewer/Glue.h"

#include <algorithm>

namespace Kesto::Host {

namespace {

/// Has `respond` deal with the request that comes with a signal, in place of the engine's own dialog.
template<typename Request = void>
void intercept(
    WebKitWebView* view, const char* signal, void (*respond)(Request*) = [](Request*) {})
{
    const auto handler = +[](void (*function)(Request*), Request* request) -> gboolean {
        function(request);
        return true;
    };
    g_signal_connect_swapped(view, signal, G_CALLBACK(handler), reinterpret_cast<void*>(respond));
}

/// An alert is dismissed and a question denied, but no page may keep its visitor from leaving.
void answer(WebKitScriptDialog* dialog)
{
    if (webkit_script_dialog_get_dialog_type(dialog) == WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM)
        webkit_script_dialog_confirm_set_confirmed(dialog, true);
}

/// A list cannot drop down from a window that is on no screen, so each click on it chooses the next entry.
void chooseNext(WebKitOptionMenu* menu)
{
    const guint count = webkit_option_menu_get_n_items(menu);
    guint chosen = 0;
    while (chosen < count && !webkit_option_menu_item_is_selected(webkit_option_menu_get_item(menu, chosen)))
        ++chosen;
    for (guint step = 1; step <= count; ++step) {
        const guint index = (chosen + step) % count;
        WebKitOptionMenuItem* item = webkit_option_menu_get_item(menu, index);
        if (webkit_option_menu_item_is_enabled(item) && !webkit_option_menu_item_is_group_label(item)) {
            webkit_option_menu_activate_item(menu, index);
            break;
        }
    }
    webkit_option_menu_close(menu);
}

/// Calendars and lists of suggestions cannot drop down either; without them the fields are plain text.
void switchOffPickers(WebKitSettings* settings)
{
    const Owned<WebKitFeatureList, webkit_feature_list_unref> features(webkit_settings_get_all_features());
    for (gsize i = 0; i < webkit_feature_list_get_length(features.get()); ++i) {
        WebKitFeature* feature = webkit_feature_list_get(features.get(), i);
        const std::string_view name = webkit_feature_get_identifier(feature);
        if (name.starts_with("InputType") || name == "DataListElement")
            webkit_settings_set_feature_enabled(settings, feature, false);
    }
}

std::string decode(std::string_view piece)
{
    std::string text(piece);
    std::ranges::replace(text, '+', ' ');
    return takeString(g_utf8_make_valid(takeString(g_uri_unescape_string(text.c_str(), nullptr)).c_str(), -1));
}

} // namespace

WebKitWebView* makeConfinedWebView()
{
    const Owned<WebKitWebContext> context(webkit_web_context_new_ephemeral());
    webkit_web_context_set_sandbox_enabled(context.get(), true);
    webkit_website_data_manager_set_tls_errors_policy(
        webkit_web_context_get_website_data_manager(context.get()), WEBKIT_TLS_ERRORS_POLICY_FAIL);
    const auto cancel = +[](WebKitWebContext*, WebKitDownload* download) { webkit_download_cancel(download); };
    g_signal_connect(context.get(), "download-started", G_CALLBACK(cancel), nullptr);

    auto* view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context.get()));
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    webkit_settings_set_enable_smooth_scrolling(settings, false);
    webkit_settings_set_enable_fullscreen(settings, false);
    // A page kept for going back comes back with its frames alive, and none of their documents is asked about again: a
    // stranger's frame in it would pass for the page. Each page is loaded afresh instead, and judged as it comes.
    webkit_settings_set_enable_page_cache(settings, false);
    switchOffPickers(settings);

    intercept(view, "context-menu");
    intercept(view, "print");
    intercept(view, "script-dialog", answer);
    intercept(view, "show-option-menu", chooseNext);
    intercept(view, "authenticate", webkit_authentication_request_cancel);
    intercept(view, "run-color-chooser", webkit_color_chooser_request_cancel);
    intercept(view, "run-file-chooser", webkit_file_chooser_request_cancel);
    intercept(view, "permission-request", webkit_permission_request_deny);
    return view;
}

bool isVouchedFor(GTlsCertificate* certificate, const char* url, const std::string& trustedFile)
{
    if (trustedFile.empty())
        return false;
    const std::string path = takeString(g_canonicalize_filename(trustedFile.c_str(), nullptr));
    const Owned<GTlsDatabase> authorities(g_tls_file_database_new(path.c_str(), nullptr));
    const Owned<GSocketConnectable> host(g_network_address_parse_uri(url, 443, nullptr));
    return authorities && host
        && g_tls_database_verify_chain(authorities.get(), certificate, G_TLS_DATABASE_PURPOSE_AUTHENTICATE_SERVER,
               host.get(), nullptr, G_TLS_DATABASE_VERIFY_NONE, nullptr, nullptr)
        == 0;
}

std::string packQuery(std::string_view url)
{
    url = url.substr(0, url.find('#'));
    std::string packed;
    for (std::size_t mark = url.find('?'); mark != url.npos;) {
        const std::size_t begin = mark + 1;
        mark = url.find('&', begin);
        const std::string_view pair = url.substr(begin, mark - begin);
        const std::size_t equals = pair.find('=');
        packed += decode(pair.substr(0, equals)) + '\0';
        packed += decode(equals == pair.npos ? "" : pair.substr(equals + 1)) + '\0';
    }
    return packed;
}

} // namespace Kesto::Host
