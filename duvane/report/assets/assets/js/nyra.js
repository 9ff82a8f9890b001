/* Report page script: pictures open their large twin in a light box; tables of values mark N/A. */
(function($) {
	$(function() {
		var $box = $('<div class="lightbox"><img alt=""/></div>').appendTo('body');
		$box.on('click', function() { $box.removeClass('visible'); });
		$('a.lightbox-link').on('click', function(e) {
			e.preventDefault();
			$box.find('img').attr('src', $(this).attr('href'));
			$box.addClass('visible');
		});
		$(document).on('keyup', function(e) { if (e.key === 'Escape') $box.removeClass('visible'); });
		$('td').each(function() { if ($(this).text() === 'N/A') $(this).addClass('na'); });
	});
})(jQuery);
