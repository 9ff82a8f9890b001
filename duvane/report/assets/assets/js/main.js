/* Page start-up: layout breakpoints, loading state, mobile order and smooth scrolling. */
(function($) {
	skel.breakpoints({
		xlarge: '(max-width: 1680px)',
		large: '(max-width: 1140px)',
		medium: '(max-width: 980px)',
		small: '(max-width: 736px)',
		xsmall: '(max-width: 480px)',
		xxsmall: '(max-width: 320px)'
	});
	// No transitions until the page has loaded. jQuery 3 runs ready handlers late, possibly after
	// the load event, so the handler is bound while the script runs (at the end of the body).
	var $window = $(window), $body = $('body');
	$body.addClass('is-loading');
	$window.on('load', function() {
		window.setTimeout(function() { $body.removeClass('is-loading'); }, 250);
	});
	$(function() {
		// Elements marked important on mobile come first on small screens.
		skel.on('+medium -medium', function() {
			$.prioritize('.important\\28 medium\\29', skel.breakpoint('medium').active);
		});
		$('.scrolly').scrolly();
	});
})(jQuery);
